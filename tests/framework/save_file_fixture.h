// Framework tests of saveables: the framework fixture plus the save file as
// the save manager writes it (unscrambled), and the app pause that writes it.
#pragma once
#include <string>

#include "engine/files.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"
#include "framework_fixture.h"
#include "platform/support/atomic_file.h"

namespace fwtest {

class SaveFileTest : public FrameworkTest {
protected:
    std::filesystem::path saveFile() const { return dir_ / "data/save.txt"; }
    // Sends the app to the background for one frame: the save manager saves.
    void pause() {
        rt().injectEvent({platform::WindowEvent::Type::Pause});
        frames(1);
    }
    // The save file's text, unscrambled.
    std::string plainSave() const {
        auto text = engine::files::readText(saveFile());
        if (!text) return "<no file>";
        return Quillon::Utilities::EncryptDecrypt(*text, Quillon::SaveManager::key).value_or("<not UTF-8>");
    }
    void writeSave(const std::string& plain) {
        std::string error;
        ASSERT_TRUE(platform::writeFileAtomically(
            saveFile(), *Quillon::Utilities::EncryptDecrypt(plain, Quillon::SaveManager::key), error))
            << error;
    }
};

}  // namespace fwtest
