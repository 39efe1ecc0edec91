#pragma once

namespace Platform {

/// Drops what has been worked out from assets and kept: the graphics and sound devices' copies, and rasterised text.
/// Whatever is still in use is made again when it is next needed.
void ReleaseCaches();

}  // namespace Platform
