#pragma once

// Every layer that the ranch shows over itself.

#include "menus/BookLayer.h"
#include "menus/EggLabLayer.h"
#include "menus/GymLayer.h"
#include "menus/LvUpLayer.h"
#include "menus/NewPopupLayer.h"
#include "menus/OptLayer.h"
#include "menus/PopupLayer.h"
#include "menus/QuestLayer.h"
#include "menus/RubyLayer.h"
#include "menus/ShopLayer.h"
