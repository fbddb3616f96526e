#pragma once

namespace Tessel::Focus {

/// Registers the focus navigation's components by name for templates and calls by name.
void RegisterFocusTypes();

}  // namespace Tessel::Focus
