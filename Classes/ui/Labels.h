#pragma once

#include "engine/Label.h"

#include <string_view>

/// For numbers and fixed English words.
engine::Ref<engine::Label> latinLabel(std::string_view text, float size, const engine::TextStyle& style = {});
engine::Ref<engine::Label> hangulLabel(std::string_view text, float size, const engine::TextStyle& style = {});
/// For translated texts: in the font of the loaded language.
engine::Ref<engine::Label> textLabel(std::string_view text, float size, const engine::TextStyle& style = {});
/// The same for a slot of the UI texts.
engine::Ref<engine::Label> textLabel(int slot, float size, const engine::TextStyle& style = {});
