// What the browser says about motion: the page's prefers-reduced-motion media query.
#pragma once

namespace buzz::SystemMotion {

/// True while the browser (or the phone's settings behind it) asks for reduced motion.
bool PrefersReduced();

} // namespace buzz::SystemMotion
