#pragma once

#include "platform/ui/window_hooks.h"

// The program's window hooks with the general database behind them: the definition windows of
// printers and document forms keep their rows there, not in the company database.
ormo::ui::WindowHooks& genelVeritabaniHooks();
