/*
 * Hands the command line to runApplication and returns its exit code.
 */
#include "app/application.hpp"

int main(int argc, char** argv) {
    return mg::runApplication(argc, argv);
}
