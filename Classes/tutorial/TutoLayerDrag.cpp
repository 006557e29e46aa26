// Drag steps: the hand shows a gesture, and the overlay passes the player's drag on to the creatures.

#include "tutorial/TutoLayer.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

void TutoLayer::startDragMode() {
    // The hand must exist first, because setDragGuide() either moves it or, through passOver(),
    // removes it.
    addGuide();
    setDragGuide();
}

void TutoLayer::setDragGuide() {
    // Worked out again after each failed drop, as the creatures may stand elsewhere by then.
    const std::optional<TutoPath> path = tuto::dragPath(*this, script().gesture);
    if (!path)
        return passOver();

    // Otherwise the old loop would go on moving the hand along with the new one.
    m_pGuide->stopActions();
    m_pGuide->setVisible(true);
    m_pGuide->setScale(kLiftedGuideScale);
    m_pGuide->setOpacity(0);
    m_pGuide->setPosition(path->from);
    m_pGuide->run(forever(sequence(together(scaleTo(0.2f, 1), fadeIn(0.2f)), wait(0.1f), moveTo(0.5f, path->to),
                                   wait(0.1f), fadeOut(0.2f), scaleTo(0, kLiftedGuideScale), place(path->from))));
}

void TutoLayer::pickUpCreature(const Touch& touch) {
    m_bTouchMonster = ranch().m_pMonster->touchMonster(touch.at);
    m_pGuide->setVisible(!m_bTouchMonster);
}

void TutoLayer::dropCreature(const Touch& touch) {
    MonsterClass& creatures = *ranch().m_pMonster;
    m_bTouchMonster = false;
    if (script().gesture == TutoGesture::Merge) {
        // The merge steps in the table save when the creatures are saved, so for them the
        // completion save in endDragMode() does nothing.
        creatures.dropMonster(DropTarget::Ranch) ? endDragMode() : setDragGuide();
    } else if (const int slot = ranch().slotUnder(touch); slot != DropTarget::Ranch) {
        // The step's save comes first, so that the drop's flush stores both.
        endDragMode();
        creatures.dropMonster(slot);
    } else {
        creatures.dropMonster(DropTarget::PutBack);
        setDragGuide();
    }
}

void TutoLayer::putCreatureBack() {
    m_bTouchMonster = false;
    ranch().m_pMonster->dropMonster(DropTarget::PutBack);
    // The hand was only hidden and its loop kept running, so showing it is enough.
    m_pGuide->setVisible(true);
}

void TutoLayer::endDragMode() {
    // Without a hand, touches are off and no detour can start during the wait.
    removeGuide();
    saveOn(TutoSave::kOnCompletion);
    after(script().wait, [this] { endDragModeEnd(); });
}
