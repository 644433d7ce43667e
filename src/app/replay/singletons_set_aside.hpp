#pragma once
#include <memory>
namespace mg {

// The game's one-of-a-kind objects (the save manager, the mission's controller, the
// advert managers, the live hooks) and the store that Prefs reaches, set aside while a
// second game runs in the same process, the replay viewer's, so that its own take their
// place without meeting the first game's as duplicates; put back when it ends. Only one
// game runs frames at a time.
class SingletonsSetAside {
public:
    SingletonsSetAside();   // every one of them empty from here on
    ~SingletonsSetAside();  // the first game's again
    SingletonsSetAside(const SingletonsSetAside&) = delete;
    SingletonsSetAside& operator=(const SingletonsSetAside&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved;
};

}  // namespace mg
