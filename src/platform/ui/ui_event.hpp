#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace mg {

// A list of handlers that a widget calls when something happens to it (a click, a new
// value). Handlers run in the order they were added; one added or removed while the event
// is being delivered takes effect from the next delivery.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Handler handler) {
        handlers.push_back({++lastId, std::move(handler)});
        return lastId;
    }
    void removeListener(int id) {
        std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { handlers.clear(); }
    std::size_t listenerCount() const { return handlers.size(); }

    void invoke(Args... args) const {
        const auto snapshot = handlers;
        for (const auto& entry : snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers;
    int lastId = 0;
};

}  // namespace mg
