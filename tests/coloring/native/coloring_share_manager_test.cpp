// Picture saving and sharing on the test platform: the picture file and its
// replacement, what the share class and the gallery are handed, the
// permission gate and the "permissions" popup, native answers sent by name
// (permission result, picked image), and the failures that hand nothing on.
#include "coloring/native/coloring_share_manager.h"

#include <any>

#include "coloring/coloring_components.h"
#include "coloring/native/native_plugin.h"
#include "coloring/screens/permissions_popup.h"
#include "engine/assets.h"
#include "engine/ui/text.h"
#include "framework/popups/popup_manager.h"
#include "framework/ui_scene_fixture.h"
#include "platform/testing/test_services.h"

using coloring::NativePlugin;
using coloring::PermissionsPopup;
using coloring::ShareManager;

namespace {

// The refs start at Canvas, which this text does not define, so the fixture's load has to supply
// it. The PopupManager entry ties the id "permissions" to the popup object; without it the id
// leads to no popup.
const std::string kScene = R"(
    {"name": "Share", "components": [{"type": "ShareManager", "androidGallaryImageName": "My picture",
        "androidGallaryImageDescription": "coloured in"}]},
    {"name": "Permissions", "components": [{"type": "PermissionsPopup", "messageText": {"ref": "Canvas/Permissions/Message"}}],
        "children": [{"name": "Message", "components": [{"type": "Text"}]}]},
    {"name": "Picker", "components": [{"type": "test.PickReceiver"}]},
    {"name": "Managers", "components": [{"type": "framework.PopupManager", "popupInfos": [
        {"popupId": "permissions", "popup": {"ref": "Canvas/Permissions"}}]}]}
)";

// Receives the image picker's answer by operation name, as a native answer arrives.
class PickReceiver : public engine::Behaviour {
public:
    // Answers are kept in arrival order, and an empty path is stored like any other, so a
    // cancelled pick can be told from no answer at all.
    std::vector<std::string> answers;
    void OnImagePicked(const std::string& path) { answers.push_back(path); }
};

// A 2 x 1 picture: red, then half-transparent blue.
std::shared_ptr<engine::Texture> picture() {
    // Four bytes a pixel make 2 * 1 * 4 = 8 bytes. The alpha of 128 makes a save that drops or
    // flattens transparency show up when the bytes are compared.
    platform::Image image;
    image.width = 2;
    image.height = 1;
    image.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    return std::make_shared<engine::Texture>(std::move(image));
}

// Counts the calls apart from the result, so a callback that never ran is not mistaken for one
// that reported false. The callback holds a pointer to this object, which must therefore outlive
// any save still waiting.
struct SaveResult {
    int calls = 0;
    bool success = false;
    ShareManager::SaveCallback callback() {
        return [this](bool s) {
            ++calls;
            success = s;
        };
    }
};

}  // namespace

class ShareManagerTest : public fwtest::UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        coloring::registerColoringComponents(rt());
        // The type must be registered before the scene that names it is loaded. Registering the
        // method by name is what lets a native answer reach OnImagePicked.
        rt().registry().add<PickReceiver>("test.PickReceiver").method("OnImagePicked", &PickReceiver::OnImagePicked);
        load(kScene);
        frames(1);
        // Lines logged while the scene loads are dropped, so the counts in the tests cover only
        // what the test itself causes.
        logs.clear();
    }
    ShareManager& share() { return get<ShareManager>("Share"); }
    platform::TestNativeShare& nativeShare() {
        // The cast is unchecked here and in the accessors below: it holds only while the runtime
        // carries the test services, and the service must not have been reset.
        return static_cast<platform::TestNativeShare&>(*rt().services().nativeShare);
    }
    platform::TestNativeGallery& gallery() {
        return static_cast<platform::TestNativeGallery&>(*rt().services().nativeGallery);
    }
    platform::TestNativePermissions& permissions() {
        return static_cast<platform::TestNativePermissions&>(*rt().services().nativePermissions);
    }
    platform::TestNativeImagePicker& picker() {
        return static_cast<platform::TestNativeImagePicker&>(*rt().services().nativeImagePicker);
    }
    std::filesystem::path sharePath() const { return dir_ / "data/images/share_image.png"; }
    // Directory order is unspecified, so comparing the result with a list is dependable only for a
    // single file. The iterator throws if the folder does not exist.
    std::vector<std::string> imagesFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "data/images"))
            names.push_back(e.path().filename().string());
        return names;
    }
    // Saving to photos is gated by the external storage write permission; there is no separate
    // photos permission to grant.
    void grantPhotos(bool granted) { permissions().setGranted(platform::kWriteExternalStoragePermission, granted); }
    int notImported() { return count(engine::log::Level::Error, NativePlugin::NotImportedError); }
};

TEST_F(ShareManagerTest, ThePictureIsWrittenAsOnePngFileThatEachSaveReplaces) {
    std::string path = share().SaveImageForSharing(picture());
    EXPECT_EQ(path, sharePath().string());

    std::string error;
    auto decoded = rt().loadImageFile(path, error);
    ASSERT_TRUE(decoded) << error;
    // PNG is lossless, so the pixels must come back byte for byte, alpha included.
    EXPECT_EQ(decoded->image().rgba, picture()->image().rgba);

    // The second picture differs in size from the first, 3 x 2 against 2 x 1, so a file that was
    // not replaced is caught by its width.
    platform::Image wide;
    wide.width = 3;
    wide.height = 2;
    wide.rgba.assign(3 * 2 * 4, 200);
    EXPECT_EQ(share().SaveImageForSharing(std::make_shared<engine::Texture>(wide)), path);
    decoded = rt().loadImageFile(path, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width(), 3) << "the earlier picture is replaced";
    EXPECT_EQ(imagesFolder(), std::vector<std::string>{"share_image.png"}) << "no temporary file is left behind";
}

TEST_F(ShareManagerTest, EachShareHandsThePictureFileToItsTarget) {
    struct Case {
        const char* target;
        // A pointer to member lets one table drive all three share methods.
        bool (ShareManager::*share)(const std::shared_ptr<engine::Texture>&);
        bool appTakesIt;
        bool handedOver;
    };
    const Case cases[] = {
        {"twitter", &ShareManager::ShareToTwitter, true, true},
        {"twitter", &ShareManager::ShareToTwitter, false, false},
        {"instagram", &ShareManager::ShareToInstagram, true, true},
        {"instagram", &ShareManager::ShareToInstagram, false, false},
        {"other", &ShareManager::ShareToOther, true, true},
        {"other", &ShareManager::ShareToOther, false, true},  // the share sheet reports nothing back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.appTakesIt ? " taken" : " refused"));
        // Clearing the folder proves that the file found below was written by this case, and that
        // a save creates the folder when it is missing.
        std::filesystem::remove_all(dir_ / "data/images");
        nativeShare().setResult(c.appTakesIt);
        // The recorded calls pile up over the cases, so each case checks for exactly one more than
        // before.
        const std::size_t before = nativeShare().calls().size();

        EXPECT_EQ((share().*c.share)(picture()), c.handedOver);
        ASSERT_EQ(nativeShare().calls().size(), before + 1);
        const auto& call = nativeShare().calls().back();
        EXPECT_EQ(call.target, c.target);
        EXPECT_EQ(call.text, "");
        EXPECT_EQ(call.imagePath, sharePath().string());
        EXPECT_TRUE(std::filesystem::is_regular_file(sharePath())) << "the file is there before it is handed on";
    }
}

TEST_F(ShareManagerTest, APictureThatCannotBeWrittenIsNotHandedOn) {
    platform::Image empty;
    // Two ways to have no picture: a null texture, and a texture whose image has no pixels.
    for (const auto& texture : {std::shared_ptr<engine::Texture>(), std::make_shared<engine::Texture>(empty)}) {
        logs.clear();
        EXPECT_EQ(share().SaveImageForSharing(texture), "");
        EXPECT_FALSE(share().ShareToOther(texture));
        SaveResult saved;
        // With the permission granted, the false result can only come from the missing picture and
        // not from the permission gate.
        grantPhotos(true);
        share().SaveImageToPhotos(texture, saved.callback());
        EXPECT_EQ(saved.calls, 1);
        EXPECT_FALSE(saved.success) << "a picture that was never written is not reported saved";
        // One line for each of the three attempts above: the plain save, the share and the save to
        // photos.
        EXPECT_EQ(count(engine::log::Level::Error, "[ShareManager] There is no picture to save."), 3);
    }
    // A folder where the file should be: the write itself fails.
    std::filesystem::create_directories(sharePath());
    logs.clear();
    EXPECT_FALSE(share().ShareToTwitter(picture()));
    EXPECT_EQ(count(engine::log::Level::Error, "[ShareManager] Saving the picture failed: cannot write"), 1);

    // Checked once at the end, this covers every failure above: neither the share class nor the
    // gallery was called at all.
    EXPECT_TRUE(nativeShare().calls().empty());
    EXPECT_TRUE(gallery().saves().empty());
}

TEST_F(ShareManagerTest, WithoutADataFolderNothingIsWrittenAtTheFileSystemRoot) {
    rt_.reset();
    std::string error;
    auto backend = platform::makeBackend("test", {1080, 1920, "test"}, error);
    ASSERT_TRUE(backend) << error;
    // Default options name no data folder, which is the condition under test. From here on rt()
    // means this new runtime.
    rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(),
                                            engine::RuntimeOptions{});
    // No scene is loaded into the new runtime, so the component is added by hand.
    auto* manager = rt().createObject("Share").addComponent<ShareManager>();
    logs.clear();
    EXPECT_EQ(manager->SaveImageForSharing(picture()), "");
    EXPECT_EQ(count(engine::log::Level::Error, "[ShareManager] There is no data folder to save the picture in."), 1);
}

TEST_F(ShareManagerTest, SavingToPhotosNeedsTheStoragePermission) {
    SaveResult saved;
    share().SaveImageToPhotos(picture(), saved.callback());
    // No frame runs between the call and this check: the refusal is reported before
    // SaveImageToPhotos returns.
    EXPECT_EQ(saved.calls, 1);
    EXPECT_FALSE(saved.success);
    EXPECT_TRUE(gallery().saves().empty());
    EXPECT_FALSE(std::filesystem::exists(sharePath())) << "nothing is written without the permission";
    EXPECT_TRUE(permissions().requests().empty()) << "no permission is asked for on this platform";

    grantPhotos(true);
    share().SaveImageToPhotos(picture(), saved.callback());
    // The same SaveResult is used for all three saves, so the count goes 1, 2, 3, and a callback
    // run twice would show.
    EXPECT_EQ(saved.calls, 2);
    EXPECT_TRUE(saved.success);
    ASSERT_EQ(gallery().saves().size(), 1u);
    EXPECT_EQ(gallery().saves()[0].imagePath, sharePath().string());
    // The name and description come from the component's fields in the scene, whose keys are
    // spelled "Gallary"; the spelling must match for them to load.
    EXPECT_EQ(gallery().saves()[0].imageName, "My picture");
    EXPECT_EQ(gallery().saves()[0].imageDescription, "coloured in");

    gallery().setResult(false);
    share().SaveImageToPhotos(picture(), saved.callback());
    EXPECT_EQ(saved.calls, 3);
    EXPECT_FALSE(saved.success) << "a gallery that refuses the picture is reported";
}

TEST_F(ShareManagerTest, ADeniedSaveOpensThePermissionsPopupNamingThePermission) {
    // The popup is opened by the save's callback when it is told false, so this test covers the
    // path from the refused save to the text on screen.
    auto respond = [](bool success) {
        if (!success) PermissionsPopup::ShowMissing("Storage");
    };
    grantPhotos(true);
    share().SaveImageToPhotos(picture(), respond);
    // The granted save runs first, while the popup is still hidden; after the denied one this
    // check could not show that success leaves it alone.
    EXPECT_EQ(get<PermissionsPopup>("Permissions").state(), Quillon::Popup::State::Hidden) << "granted: no popup";

    grantPhotos(false);
    share().SaveImageToPhotos(picture(), respond);
    auto& popup = get<PermissionsPopup>("Permissions");
    EXPECT_EQ(popup.state(), Quillon::Popup::State::Showing);
    EXPECT_EQ(get<engine::Text>("Permissions/Message").text,
              "The required permission has not been granted to this application.\n\nPlease open your device settings "
              "and give this application the required Storage permission. Thank you!");
}

TEST_F(ShareManagerTest, ThePermissionNameIsInsertedAsItIs) {
    // A name that looks like format placeholders must come out unchanged: "{0} {1}" goes in and
    // "{0} {1}" stands in the sentence, not expanded a second time.
    EXPECT_NE(PermissionsPopup::Message("{0} {1}").find("the required {0} {1} permission. Thank you!"),
              std::string::npos);
    // Shown without arguments, the popup still opens its text with an empty name, which leaves two
    // spaces between "required" and "permission", and logs a warning.
    get<PermissionsPopup>("Permissions").Show({}, {});
    EXPECT_EQ(count(engine::log::Level::Warning, "[PermissionsPopup] Shown without the permission's name."), 1);
    EXPECT_NE(get<engine::Text>("Permissions/Message").text.find("required  permission"), std::string::npos);
}

TEST_F(ShareManagerTest, APermissionAnswerCarriesOutOrFailsTheWaitingSave) {
    struct Case {
        const char* message;
        bool granted;
        bool success;
    };
    // Only the exact text "true" together with a permission that is really granted carries out the
    // save. "True" counts as a refusal, and "true" alone is not believed when the permission is
    // still denied.
    for (Case c : {Case{"true", true, true}, Case{"false", true, false}, Case{"True", true, false},
                   Case{"true", false, false}}) {
        SCOPED_TRACE(std::string(c.message) + (c.granted ? " granted" : " denied"));
        grantPhotos(c.granted);
        SaveResult saved;
        // The waiting save is set up by hand, because on this platform a denied save fails at once
        // and never waits for an answer.
        share().saveToPhotosTexture = picture();
        share().saveToPhotosCallback = saved.callback();
        const std::size_t before = gallery().saves().size();

        // Native answers arrive by object and operation name.
        EXPECT_TRUE(NativePlugin::SendMessage("Share", "OnPhotosPermissionGranted", c.message));
        EXPECT_EQ(saved.calls, 1);
        EXPECT_EQ(saved.success, c.success);
        // The parentheses matter: without them the sum would become the condition of the ternary.
        EXPECT_EQ(gallery().saves().size(), before + (c.success ? 1 : 0));
        // Texture and callback must both be cleared whatever the answer was, so that a second
        // answer cannot repeat the save or call back twice.
        EXPECT_FALSE(share().saveToPhotosTexture);
        EXPECT_FALSE(share().saveToPhotosCallback);
    }
    // An answer with no save waiting calls nothing.
    share().OnPhotosPermissionGranted("true");
    // The loop has left both fields empty, so neither answer may touch the texture or the
    // callback.
    share().OnPhotosPermissionGranted("false");
}

TEST_F(ShareManagerTest, PermissionQueriesAskForTheDevicesPermissionNames) {
    struct Case {
        bool (*query)();
        std::string_view permission;
    };
    const Case cases[] = {
        {&NativePlugin::HasCameraPermission, platform::kCameraPermission},
        {&NativePlugin::HasReadExternalStoragePermission, platform::kReadExternalStoragePermission},
        {&NativePlugin::HasPhotosPermission, platform::kWriteExternalStoragePermission},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.permission);
        // Each query is seen to go from false to true by granting its own permission alone. Taking
        // the grant back at the end of the round keeps it from hiding a mix-up in the next one.
        EXPECT_FALSE(c.query());
        permissions().setGranted(c.permission, true);
        EXPECT_TRUE(c.query());
        permissions().setGranted(c.permission, false);
    }
    NativePlugin::RequestCameraPermission("Share", "OnPhotosPermissionGranted");
    NativePlugin::RequestPhotosPermission("Share", "OnPhotosPermissionGranted");
    frames(1);
    // A request is dropped on this platform, not merely delayed: nothing is recorded even after a
    // frame has run.
    EXPECT_TRUE(permissions().requests().empty());
}

TEST_F(ShareManagerTest, ThePickedImageIsSentToTheNamedReceiver) {
    const std::string destination = (dir_ / "data/picked.png").string();
    NativePlugin::ShowImagePicker("Canvas/Picker", "OnImagePicked", destination);
    // Two picks wait at once, and the responses below answer them in turn: the first with a path,
    // the second as cancelled.
    NativePlugin::ShowImagePicker("Canvas/Picker", "OnImagePicked", destination);
    EXPECT_EQ(picker().requests(), (std::vector<std::string>{destination, destination}));

    ASSERT_TRUE(picker().respond({true, destination}));
    ASSERT_TRUE(picker().respond({false, ""}));
    auto& receiver = get<PickReceiver>("Picker");
    EXPECT_TRUE(receiver.answers.empty()) << "answers arrive on a later frame";
    frames(1);
    EXPECT_EQ(receiver.answers, (std::vector<std::string>{destination, ""})) << "a cancelled pick sends an empty path";

    // The receiver is looked up only when the answer is delivered: showing the picker and
    // responding both work, and the warning is expected after the next frame.
    NativePlugin::ShowImagePicker("Nobody", "OnImagePicked", destination);
    ASSERT_TRUE(picker().respond({true, destination}));
    frames(1);
    EXPECT_EQ(count(engine::log::Level::Warning, "[NativePlugin] No object 'Nobody' with an operation 'OnImagePicked'"),
              1);
}

TEST_F(ShareManagerTest, AMissingNativeClassIsLoggedAndAnswersFalse) {
    EXPECT_TRUE(NativePlugin::Exists());
    EXPECT_EQ(notImported(), 0);

    // Taking away the gallery alone is enough for Exists to answer false, although the other
    // native services are still there.
    rt().services().nativeGallery.reset();
    EXPECT_FALSE(NativePlugin::Exists());
    grantPhotos(true);
    SaveResult saved;
    share().SaveImageToPhotos(picture(), saved.callback());
    EXPECT_FALSE(saved.success);
    // The count covers both calls made since the gallery was removed, the Exists query and the
    // save.
    EXPECT_EQ(notImported(), 2);

    rt().services().nativeShare.reset();
    rt().services().nativePermissions.reset();
    rt().services().nativeImagePicker.reset();
    // Clearing the log restarts the count, so the five errors expected below match the five calls
    // that follow: three shares, one permission query and one picker.
    logs.clear();
    EXPECT_FALSE(share().ShareToTwitter(picture()));
    EXPECT_FALSE(share().ShareToInstagram(picture()));
    EXPECT_FALSE(share().ShareToOther(picture()));
    EXPECT_FALSE(NativePlugin::HasPhotosPermission());
    NativePlugin::ShowImagePicker("Canvas/Picker", "OnImagePicked", "");
    EXPECT_EQ(notImported(), 5);
}
