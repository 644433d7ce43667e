#include "app/application.hpp"

#ifdef __ANDROID__
// SDL's activity calls the game's SDL_main: SDL's header renames main to it.
#include <SDL_main.h>
#endif

int main(int argc, char** argv) {
    return mg::runApplication(argc, argv);
}
