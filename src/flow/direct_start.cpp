#include "flow/direct_start.hpp"

#include "flow/preloader.hpp"
#include "player_data/save_manager.hpp"

namespace mg {

void prepareStoreForDirectStart() {
    // Outside any scene: it only reads (or creates) the stored record. The scene's own
    // manager loads the same record again at its first frame.
    SaveManager reader;
    reader.Load();
    Preloader::PrepareStore(reader.state);
}

}  // namespace mg
