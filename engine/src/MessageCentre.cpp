/*
 * Delivers messages by name to observers that it holds only weakly, so a handler lasts as long as
 * its subscription.
 */
#include "engine/MessageCentre.h"

namespace engine {

MessageCentre::Subscription MessageCentre::observe(std::string_view name, Handler handler) {
    std::erase_if(m_observers, [](const auto& observer) { return observer.expired(); });
    auto observer = std::make_shared<const Observer>(Observer{std::string(name), std::move(handler)});
    m_observers.push_back(observer);
    return observer;
}

void MessageCentre::post(std::string_view name, std::string_view text) {
    // A handler may call observe, which changes the list. The copy also means that new observers
    // miss the current message.
    const auto observers = m_observers;
    for (const auto& entry : observers) {
        if (const auto observer = entry.lock(); observer && observer->name == name)
            observer->handler(text);
    }
}

} // namespace engine
