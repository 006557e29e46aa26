#pragma once

// Everything of the core that a screen uses.

#include "core/BattleTextDBClass.h"
#include "core/Codes.h"
#include "core/EventDBClass.h"
#include "core/GDataClass.h"
#include "core/GameClock.h"
#include "core/Helpers.h"
#include "core/Links.h"
#include "core/LvDBClass.h"
#include "core/Messages.h"
#include "core/MonsterDBClass.h"
#include "core/PlatformBridge.h"
#include "core/QuestDBClass.h"
#include "core/SoundClass.h"
#include "core/StageDBClass.h"
#include "core/TextDataClass.h"
#include "core/Translation.h"
