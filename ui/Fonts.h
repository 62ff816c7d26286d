#pragma once

namespace gui {

// The layouts ask for Windows fonts; where those are missing, fall back to faces that carry Cyrillic.
void installFontFallbacks();

} // namespace gui
