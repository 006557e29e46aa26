#pragma once

// Everything that a screen of the game is built from.

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MessageCentre.h"
#include "engine/ScrollView.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
