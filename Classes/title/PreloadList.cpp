/*
 * Builds the list of picture paths that the title scene walks through by index, one a frame. Two
 * local helpers append literal and numbered names, and two loops derive the creature and boss
 * paths from game constants. The result must not be empty, since its first entry is read without a
 * check.
 */
#include "title/PreloadList.h"

#include "core/Codes.h"
#include "engine/Services.h"
#include "ui/Pictures.h"

using engine::format;

std::vector<std::string> preloadList() {
    std::vector<std::string> paths;
    // Names are used as given, so a picture with a number in its name, such as eff_hit_0, has to
    // be spelled out.
    const auto named = [&](const char* folder, std::initializer_list<const char*> names) {
        for (const char* name : names)
            paths.push_back(format("%s/%s.png", folder, name));
    };
    // The count is exclusive and numbering starts at 0: a count of 9 for battle/battle_bg gives
    // battle_bg_0.png to battle_bg_8.png.
    const auto numbered = [&](const char* stem, int count) {
        for (int i = 0; i < count; ++i)
            paths.push_back(format("%s_%d.png", stem, i));
    };

    numbered("battle/battle_bg", 9);
    named("battle", {"buff_eff", "bulloon", "eff_hit_0", "eff_hit_1", "failed_bg", "gage_back", "hp_gage", "icon_type",
                     "pause_back_btn", "pause_btn", "pause_play_btn", "result_bg", "retry_box", "retry_icon", "shadow",
                     "speed_gage"});
    numbered("battle/star", kMaxStars);
    numbered("battle/star_back", kMaxStars);
    named("battle", {"target", "type_help", "x2_btn"});
    named("book", {"bookbox", "bookwin", "cashmark", "close_btn", "infoicon", "qmark", "reward_btn", "starmark"});
    numbered("egg/egg", 10);
    named("egglab", {"arrow", "back_btn", "egglab_ani", "egglabwin", "up_btn"});
    named("farm", {"farmbg"});
    named("farmui",
          {"share_btn",    "autobt_btn", "autoc_btn",  "battle_house", "bombeff", "book_btn",  "ddong",     "egg_house",
           "emark",        "event_cash", "event_gold", "event_wing",   "guide",   "hatch_btn", "itemicon",  "lvinfobox",
           "monster_slot", "opt_btn",    "quest_btn",  "shop_house",   "top_bar", "top_board", "type_icon", "wm_door"});
    named("gym", {"arrow", "gym_box", "gym_inbox", "lvup_btn"});
    named("intro", {"bg", "cusor", "gp", "textbox"});
    named("lvup", {"goldicon", "magic", "titlewing"});
    // Stops at the first id whose kind is outside the book, so it relies on the ids of all book
    // kinds coming before any other.
    for (int id = 0; creatureKind(id) < kBookKindCount; ++id)
        paths.push_back(creaturePath(creatureKind(id), creatureType(id), creatureGrade(id)));
    named("newpopup", {"info_btn", "newpopupeff", "newpopupwin"});
    named("option", {"opt_btn_0", "opt_btn_1", "opt_btn_2", "opt_sub_btn"});
    named("popup", {"event_box", "event_btn", "getegg", "textpop_box"});
    numbered("potion/potion", kDrinkCount);
    named("quest", {"quest_box", "quest_rbox", "quest_rbtn", "quest_ricon", "questwin"});
    named("shop", {"card", "cashmark", "shopwin"});
    named("wmap", {"back_btn", "battle_star_0", "battle_star_1", "battle_star_2", "lock", "namebox", "round_btn",
                   "roundicon", "starbox", "starclear", "wmap", "wmap_btn", "wmap_n"});
    named("popup", {"facebook"});
    named("ruby", {"change", "ruby"});
    named("farmui", {"ruby_btn"});
    named("ruby", {"rubywin", "ruby_eff", "change_btn"});
    named("wmap", {"wmap_m", "skull"});
    // Boss kinds follow the book kinds. Each run of kTypeCount areas shares a kind: area 0 gives
    // kBookKindCount with type 0, and area kTypeCount gives the next kind, again with type 0.
    for (int area = 0; area < kAreaCount; ++area)
        paths.push_back(format("boss/b_%d_%d_0.png", kBookKindCount + area / kTypeCount, area % kTypeCount));
    named("battle", {"dark_eff", "shadow_boss"});
    return paths;
}
