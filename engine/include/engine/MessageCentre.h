#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Delivers named messages, each carrying a text, at once to whoever observes them.
class MessageCentre {
public:
    using Handler = std::function<void(std::string_view text)>;

    /// Observes for as long as it is kept. It may be dropped at any time, also by its handler.
    using Subscription = std::shared_ptr<const void>;

    [[nodiscard]] Subscription observe(std::string_view name, Handler handler);
    void post(std::string_view name, std::string_view text);

private:
    struct Observer {
        std::string name;
        Handler handler;
    };

    std::vector<std::weak_ptr<const Observer>> m_observers;
};

} // namespace engine
