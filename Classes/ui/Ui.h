#pragma once

// What the source of a screen starts from: the engine, the core and the shared widgets.

#include "core/Core.h"
#include "engine/Engine.h"
#include "ui/Labels.h"
#include "ui/Motions.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/Sheets.h"
