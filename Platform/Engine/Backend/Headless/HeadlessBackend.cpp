#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
