/*
 * Helpers with which the menus tint, place, show and replace their widgets.
 */
#include "menus/MenuWidgets.h"

#include "ui/Ui.h"

using namespace engine;

Ref<Sprite> closeButtonPicture() {
    return sprite("book/close_btn.png", {0, 0, 82, 82});
}

void tintButton(bool usable, std::initializer_list<Node*> pictures, Node* caption) {
    for (Node* picture : pictures)
        picture->setColor(usable ? kWhite : kDisabledButton);
    caption->setColor(usable ? kWhite : kDisabledCaption);
}

void showReward(Node& button, Label& caption, bool ready, bool taken) {
    button.setColor(ready ? kWhite : kDisabledButton);
    caption.setColor(button.color());
    caption.setText(g_TD->text(taken ? Text::Got : Text::Get));
}

void centrePair(Node& left, Node& right, float centreX, float gap) {
    // With widths of 40 and 100, a gap of 10 and a centre of 300, the left node starts at 225 and
    // the right one at 275, ending at 375.
    left.setX(centreX - (left.width() + gap + right.width()) / 2);
    right.setX(left.x() + left.width() + gap);
}

void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes)
        node->setVisible(visible);
}

Sprite* replaceWithCurrentEgg(Sprite& old) {
    Sprite* egg = old.parent()->add(eggPicture(g_GData->m_nEggGrade),
                                    {.at = old.position(), .anchor = old.anchor(), .scale = old.scaleX()});
    // Removed last, as the new egg copies its place from it. The caller must swap its pointer for
    // the returned one.
    old.remove();
    return egg;
}
