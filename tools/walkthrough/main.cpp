// The build's tool that turns a walkthrough file into its page.
#include <fstream>
#include <iostream>

#include "tools/walkthrough/page.h"

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("Usage: walkthrough_page WALKTHROUGH PAGE");
        const std::string page = walkthrough::pageOf(walkthrough::read(argv[1]));
        if (!(std::ofstream(argv[2]) << page << std::flush)) throw std::runtime_error("The page cannot be written.");
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
