#pragma once

// Big pictures live in golden files beside the tests that compare with them,
// in the folder that PELLMORA_GOLDEN_DIR names (each test target defines
// it). PELLMORA_UPDATE_GOLDEN=1 in the environment writes what the tests
// see into the files instead; review the change as a diff before keeping it.
//
//     EXPECT_EQ(support::Golden("panel_new_draft.txt", picture), picture);

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace support {

// The golden file's content; when updating, the file becomes actual first.
inline std::string Golden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(PELLMORA_GOLDEN_DIR) + "/" + name;
    const char* update = std::getenv("PELLMORA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(no golden file " + path + "; PELLMORA_UPDATE_GOLDEN=1 writes it)\n";
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace support
