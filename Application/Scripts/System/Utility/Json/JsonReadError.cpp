/*
 * Appends the offset to the message, as in "leading zero at byte 2".
 */
#include "Application/Scripts/System/Utility/Json/JsonReadError.h"

JsonReadError::JsonReadError(Kind kind, size_t offset, const std::string& what)
    : std::runtime_error(what + " at byte " + std::to_string(offset)), kind_(kind), offset_(offset) {}
