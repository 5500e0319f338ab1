#pragma once

namespace ads {

// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom };

}  // namespace ads
