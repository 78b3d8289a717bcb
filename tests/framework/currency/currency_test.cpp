/*
 * Loads a small scene with a hints and a coins currency and checks balances, spending, saving and
 * the labels that show them. load() installs the modules, subscribes to popup requests, loads the
 * scene and leaves an empty log, so later checks see just what the test itself caused. Tests about
 * errors raised during loading therefore load the scene by hand. Balances carry over from one
 * runtime to the next through the save file: pause() writes it, restart() starts a new runtime and
 * loading the scene reads it.
 */
#include "framework/currency/currency_manager.h"

#include <climits>

#include "engine/engine_modules.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_text.h"
#include "framework/currency/not_enough_currency_requests.h"
#include "framework/save_file_fixture.h"

using engine::log::Level;
using Quillon::CurrencyManager;
using Quillon::NotEnoughCurrencyRequests;
using Strings = std::vector<std::string>;

namespace {

// "hints" opens its not-enough popup when a spend fails; "coins" does not.
const char* kScene = R"({"objects": [
  {"name": "SaveManager", "components": [{"type": "framework.SaveManager"}]},
  {"name": "CurrencyManager", "components": [{"type": "framework.CurrencyManager", "currencyInfos": [
    {"id": "hints", "startingAmount": 2, "settings": {
      "showNotEnoughCurrencyPopup": true, "notEnoughCurrencyPopupId": "not_enough_hints",
      "popupTitleText": "No hints left", "popupMessageText": "Watch a video for more?",
      "popupHasRewardAdButton": true, "rewardButtonText": "Watch", "rewardCurrencyId": "hints",
      "rewardAmount": 3}},
    {"id": "coins", "startingAmount": 0}]}]},
  {"name": "Hints", "components": [{"type": "Text"},
    {"type": "framework.CurrencyText", "currencyId": "hints", "displayZeroString": true, "zeroString": "+"}]},
  {"name": "Coins", "components": [{"type": "Text"}, {"type": "framework.CurrencyText", "currencyId": "coins"}]}
]})";

// Builds the error for an unknown id. The text names TrySpend whichever method was called, so
// GetAmount and Give are checked against it too.
std::string notExisting(const std::string& id) {
    return "[CurrencyManager] TrySpend : The given currencyId \"" + id + "\" does not exist";
}

struct PopupCall {
    std::string id;
    CurrencyManager::Settings settings;
};

class CurrencyTest : public fwtest::SaveFileTest {
protected:
    void SetUp() override {
        SaveFileTest::SetUp();
        writeResource("scenes/Currency.json", kScene);
    }
    // Loads the scene (a new process when restarted), listens for popup
    // requests on this runtime's channel and runs the first frame.
    CurrencyManager* load() {
        // Registers the engine's modules once per runtime: a runtime that already knows "Text" is
        // left alone, a restarted one starts without them.
        if (!rt().registry().has("Text")) engine::installEngineModules(rt());
        // Subscribes again on each load, because the channel belongs to the runtime and a restart
        // replaces that.
        popupRequests = listen(popups);
        std::string error;
        EXPECT_TRUE(rt().loadSceneNow("Currency", error)) << error;
        frames(1);
        currency = CurrencyManager::Instance();
        // On a failed load Instance() may be null; returning null lets ASSERT_TRUE(load()) stop
        // the test instead of crashing here.
        if (currency)
            changes = currency->OnCurrencyChanged.subscribe([this](const std::string& id) { changed.push_back(id); });
        logs.clear();
        return currency;
    }
    // The callback writes into the caller's vector by reference, so that vector has to outlive the
    // returned subscription.
    platform::Subscription listen(std::vector<PopupCall>& into) {
        return NotEnoughCurrencyRequests::of(rt())->requested.subscribe(
            [&into](const std::string& id, const CurrencyManager::Settings& s) {
                into.push_back({id, s});
            });
    }
    std::string label(const std::string& object) { return rt().find(object)->getComponent<engine::Text>()->text; }
    std::vector<std::string> errors() const { return lines(Level::Error); }

    CurrencyManager* currency = nullptr;
    platform::Subscription changes;
    std::vector<std::string> changed;
    std::vector<PopupCall> popups;
    platform::Subscription popupRequests;
};

}  // namespace

TEST_F(CurrencyTest, FirstStartGivesTheStartingAmountsAndTheBalancesSurviveARestart) {
    ASSERT_TRUE(load());
    EXPECT_EQ(currency->GetAmount("hints"), 2);
    EXPECT_EQ(currency->GetAmount("coins"), 0);
    // Give takes negative amounts as well: coins go from 0 to 40 and hints from 2 to 1. No error
    // is expected for either.
    currency->Give("coins", 40);
    currency->Give("hints", -1);
    EXPECT_TRUE(errors().empty());

    pause();
    EXPECT_EQ(plainSave(), R"({"currency_manager":{"amounts":{"hints":1,"coins":40}}})");

    restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(currency->GetAmount("hints"), 1) << "the saved balance, not the starting amount";
    EXPECT_EQ(currency->GetAmount("coins"), 40);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CurrencyTest, TrySpendTakesWhatTheBalanceCoversAndOpensThePopupOnlyWhenConfigured) {
    // A spend passes when the amount is not above the balance: 2 of 2 leaves 0, -3 at 0 leaves 0 +
    // 3 = 3, but -3 at -5 fails since -5 is below -3.
    struct Case {
        const char* id;
        int balance, amount;
        bool spent;
        int left;
        bool popup;
    } cases[] = {
        {"hints", 2, 2, true, 0, false},    {"hints", 1, 2, false, 1, true},
        {"hints", 0, -3, true, 3, false},  // a negative spend passes and raises the balance
        {"hints", -5, -3, false, -5, true}, {"coins", 1, 2, false, 1, false},  // not configured for a popup
    };
    ASSERT_TRUE(load());
    for (const auto& c : cases) {
        // Gives the difference to reach the case's opening balance; after the first case leaves 0,
        // the second gives 1. That Give can raise a change event, so the recorders are cleared
        // after it and before the spend.
        currency->Give(c.id, c.balance - currency->GetAmount(c.id));
        changed.clear();
        popups.clear();
        EXPECT_EQ(currency->TrySpend(c.id, c.amount), c.spent) << c.id << " " << c.balance << " - " << c.amount;
        EXPECT_EQ(currency->GetAmount(c.id), c.left) << c.id << " " << c.balance << " - " << c.amount;
        EXPECT_EQ(changed, c.spent ? Strings{c.id} : Strings{}) << "one change event per successful spend";
        ASSERT_EQ(popups.size(), c.popup ? 1u : 0u) << c.id << " " << c.balance << " - " << c.amount;
        if (c.popup) {
            EXPECT_EQ(popups[0].id, "not_enough_hints");
            const auto& s = popups[0].settings;
            EXPECT_TRUE(s.showNotEnoughCurrencyPopup);
            EXPECT_EQ(s.popupTitleText, "No hints left");
            EXPECT_EQ(s.popupMessageText, "Watch a video for more?");
            EXPECT_TRUE(s.popupHasRewardAdButton);
            EXPECT_EQ(s.rewardButtonText, "Watch");
            EXPECT_EQ(s.rewardCurrencyId, "hints");
            EXPECT_EQ(s.rewardAmount, 3);
            EXPECT_FALSE(s.showRewardAdGrantedPopup);
        }
    }
    EXPECT_TRUE(errors().empty());

    // Without a listener (and no popup manager) a failed spend only returns false.
    popupRequests.reset();
    currency->Give("hints", -currency->GetAmount("hints"));
    EXPECT_FALSE(currency->TrySpend("hints", 1));
    EXPECT_EQ(currency->GetAmount("hints"), 0);
}

TEST_F(CurrencyTest, APopupRequestReachesOnlyTheListenersOfItsOwnRuntime) {
    ASSERT_TRUE(load());
    std::vector<PopupCall> heardByTheFirst;
    // Stays subscribed to the first runtime's channel across the restart, while load() moves
    // popupRequests to the new channel.
    platform::Subscription first = listen(heardByTheFirst);

    restart();
    ASSERT_TRUE(load());
    currency->Give("hints", -currency->GetAmount("hints"));
    EXPECT_FALSE(currency->TrySpend("hints", 1));
    EXPECT_EQ(popups.size(), 1u) << "this runtime's listener";
    EXPECT_TRUE(heardByTheFirst.empty()) << "the first runtime's listener went with it";
}

TEST_F(CurrencyTest, AnIdThatDoesNotExistGivesTheSameErrorToEveryCall) {
    ASSERT_TRUE(load());
    // An unknown id reads as 0, fails to spend and ignores a gift; each of the four calls logs one
    // error, and neither a change event nor a popup request follows.
    EXPECT_EQ(currency->GetAmount("gems"), 0);
    EXPECT_FALSE(currency->TrySpend("gems", 1));
    currency->Give("gems", 5);
    currency->Give("Hints", 5);  // ids are compared exactly
    EXPECT_EQ(errors(), (Strings{notExisting("gems"), notExisting("gems"), notExisting("gems"), notExisting("Hints")}));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(popups.empty());
}

// A configured currency always exists: a save that lacks its amount (written
// before the currency was configured, or with the key damaged) or holds a bad
// one logs the error and starts it from its starting amount ("hints" 2).
TEST_F(CurrencyTest, ACurrencyWithAMissingOrBadSavedAmountStartsFromItsStartingAmount) {
    const std::string noAmount =
        "[CurrencyManager] LoadSave : The save has no amount of \"hints\"; it starts from "
        "its starting amount";
    auto badAmount = [](const std::string& value) {
        return "[CurrencyManager] LoadSave : The saved amount of \"hints\" is not a 32-bit integer: " + value +
               "; it starts from its starting amount";
    };
    // Covers a missing key, wrong JSON types and numbers just outside int: 2147483648 is INT_MAX +
    // 1 and -2147483649 is INT_MIN - 1. The misspelt "hint3" counts as a missing amount and gets
    // no error of its own.
    const struct {
        std::string amounts;  // the saved "amounts" object; "coins" is 7 wherever it is saved
        std::string error;
    } cases[] = {
        {R"({"coins":7})", noAmount},
        {R"({"hint3":4,"coins":7})", noAmount},
        {R"({"hints":"10","coins":7})", badAmount("\"10\"")},
        {R"({"hints":1.5,"coins":7})", badAmount("1.5")},
        {R"({"hints":null,"coins":7})", badAmount("null")},
        {R"({"hints":true,"coins":7})", badAmount("true")},
        {R"({"hints":2147483648,"coins":7})", badAmount("2147483648")},
        {R"({"hints":-2147483649,"coins":7})", badAmount("-2147483649")},
        {R"({"hints":18446744073709551615,"coins":7})", badAmount("18446744073709551615")},
        {R"({"hints":{"n":[1,2,3]},"coins":7})", badAmount("an object of 1 member")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amounts);
        restart();
        // The save has to be in place before the scene loads, because the amounts are read during
        // the load; the error is checked below without running a frame.
        writeSave(R"({"currency_manager":{"amounts":)" + c.amounts + "}}");
        engine::installEngineModules(rt());
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Currency", error)) << error;
        currency = CurrencyManager::Instance();
        EXPECT_EQ(errors(), Strings{c.error});
        logs.clear();
        EXPECT_EQ(currency->GetAmount("hints"), 2);
        EXPECT_EQ(currency->GetAmount("coins"), 7);
        // After the fallback the currency works like any other: 2 - 1 + 3 = 4, with no further
        // error.
        EXPECT_TRUE(currency->TrySpend("hints", 1));
        currency->Give("hints", 3);
        EXPECT_EQ(currency->GetAmount("hints"), 4);
        EXPECT_TRUE(errors().empty());
        pause();
        EXPECT_EQ(plainSave(), R"({"currency_manager":{"amounts":{"coins":7,"hints":4}}})")
            << "the saved amounts first, in file order";
    }
    // Both ends of the int range are still valid amounts and load unchanged.
    for (int value : {INT_MAX, INT_MIN}) {
        restart();
        writeSave(R"({"currency_manager":{"amounts":{"hints":)" + std::to_string(value) + R"(,"coins":0}}})");
        ASSERT_TRUE(load());
        EXPECT_EQ(currency->GetAmount("hints"), value);
    }
}

TEST_F(CurrencyTest, ASectionWithoutAmountsStartsEveryCurrencyFromItsStartingAmount) {
    // The section is an object without the key, an object whose "amounts" is a list, and a bare
    // number. All three give one error for the whole section, not one per currency.
    for (const char* section : {R"({})", R"({"amounts":[1]})", "3"}) {
        SCOPED_TRACE(section);
        restart();
        writeSave(std::string(R"({"currency_manager":)") + section + "}");
        engine::installEngineModules(rt());
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Currency", error)) << error;
        currency = CurrencyManager::Instance();
        EXPECT_EQ(count(Level::Error, "has no \"amounts\" object; every currency starts from its starting amount"), 1);
        EXPECT_EQ(currency->GetAmount("hints"), 2);
        EXPECT_EQ(currency->GetAmount("coins"), 0);
    }
}

TEST_F(CurrencyTest, ASavedIdThatIsNotConfiguredIsSkipped) {
    writeSave(R"({"currency_manager":{"amounts":{"hints":4,"coins":1,"gems":9}}})");
    ASSERT_TRUE(load());
    // load() emptied the log, so the one error comes from this call: the saved 9 did not create a
    // "gems" currency, and the next save drops it.
    currency->Give("gems", 1);
    EXPECT_EQ(errors(), Strings{notExisting("gems")});
    pause();
    EXPECT_EQ(plainSave(), R"({"currency_manager":{"amounts":{"coins":1,"hints":4}}})");
}

TEST_F(CurrencyTest, AChangeThatLeavesThe32BitRangeIsRefused) {
    ASSERT_TRUE(load());
    // From 2 this reaches INT_MAX - 1, and the next Give lands exactly on INT_MAX, the last change
    // that is accepted.
    currency->Give("hints", INT_MAX - 3);
    changed.clear();
    currency->Give("hints", 1);
    EXPECT_EQ(currency->GetAmount("hints"), INT_MAX);
    currency->Give("hints", 1);
    // Spending -1 passes the balance check but would raise the balance to INT_MAX + 1, so it is
    // refused like the Give before it.
    EXPECT_FALSE(currency->TrySpend("hints", -1));
    EXPECT_EQ(currency->GetAmount("hints"), INT_MAX) << "no wrap round to a negative balance";
    EXPECT_EQ(changed, Strings{"hints"});
    EXPECT_EQ(count(Level::Error, "outside the 32-bit range"), 2);
    EXPECT_TRUE(popups.empty()) << "a refused gift is not a shortage";
}

TEST_F(CurrencyTest, GiveWithDataParsesIdAndAmount) {
    // Blanks around the whole string and around the amount are accepted, but a blank before the
    // semicolon belongs to the id, so "hints ;5" looks for "hints ". Format errors quote the data
    // untrimmed.
    struct Case {
        std::string data;
        int hints;          // balance after, from 2
        std::string error;  // the one error line, or empty
    } cases[] = {
        {"hints; 5", 7, ""},
        {"  hints;5\t", 7, ""},
        {"hints;-2", 0, ""},
        {"hints;+3 ", 5, ""},
        {"hints", 2, "[CurrencyManager] Give(string data) : Data format incorrect: \"hints\", should be \"id;amount\""},
        {" hints;1;2", 2,
         "[CurrencyManager] Give(string data) : Data format incorrect: \" hints;1;2\", should be \"id;amount\""},
        {"hints;five", 2,
         "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"hints;five\""},
        {"hints; ", 2, "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"hints; \""},
        {"hints;5x", 2, "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"hints;5x\""},
        {"hints;+-5", 2, "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"hints;+-5\""},
        {"hints;2.5", 2, "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"hints;2.5\""},
        {"hints;99999999999", 2,
         "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"hints;99999999999\""},
        {"hints ;5", 2, notExisting("hints ")},
        {"gems;5", 2, notExisting("gems")},
    };
    ASSERT_TRUE(load());
    for (const auto& c : cases) {
        // Puts hints back to 2 before the recorders are cleared, so a case sees just its own event
        // and error.
        currency->Give("hints", 2 - currency->GetAmount("hints"));
        changed.clear();
        logs.clear();
        currency->Give(c.data);
        EXPECT_EQ(currency->GetAmount("hints"), c.hints) << '"' << c.data << '"';
        EXPECT_EQ(errors(), c.error.empty() ? Strings{} : Strings{c.error}) << '"' << c.data << '"';
        // Every accepted row moves the balance away from 2, so a balance other than 2 stands for
        // one change event; a rejected string raises none.
        EXPECT_EQ(changed.size(), c.hints != 2 ? 1u : 0u) << '"' << c.data << '"';
    }
}

TEST_F(CurrencyTest, CurrencyTextShowsItsBalanceOrTheZeroStringAndIgnoresOtherIds) {
    ASSERT_TRUE(load());
    EXPECT_EQ(label("Hints"), "2");
    EXPECT_EQ(label("Coins"), "0") << "no zero string configured";

    // The zero string replaces the number at exactly 0; at -4 the label shows the number again. No
    // frame runs in between, so the label is refreshed within the call.
    EXPECT_TRUE(currency->TrySpend("hints", 2));
    EXPECT_EQ(label("Hints"), "+");
    currency->Give("hints", -4);
    EXPECT_EQ(label("Hints"), "-4");

    rt().find("Hints")->getComponent<engine::Text>()->text = "untouched";
    currency->Give("coins", 12);
    EXPECT_EQ(label("Coins"), "12");
    EXPECT_EQ(label("Hints"), "untouched") << "a change of another currency does not refresh it";
}

TEST_F(CurrencyTest, ADestroyedCurrencyTextIsNoLongerCalled) {
    ASSERT_TRUE(load());
    // The size includes the fixture's own subscription, so the test compares the drop by one and
    // not a fixed number.
    const std::size_t listening = currency->OnCurrencyChanged.size();
    rt().destroy(*rt().find("Hints"));
    frames(1);
    EXPECT_EQ(currency->OnCurrencyChanged.size(), listening - 1);
    currency->Give("hints", 3);
    EXPECT_EQ(changed, Strings{"hints"});
    EXPECT_EQ(label("Coins"), "0");
}

TEST_F(CurrencyTest, AMisspelledKeyInACurrencyRecordIsASceneError) {
    // Unknown keys are rejected at both levels of a record, also "type", which is valid in a
    // component but not here. The message gives the index of the record: [1] is the second.
    struct Case {
        const char* infos;
        const char* error;
    } cases[] = {
        {R"([{"id": "hints", "startAmount": 3}])", "field 'currencyInfos' [0]: unknown field 'startAmount'"},
        {R"([{"id": "hints"}, {"id": "coins", "settings": {"popupTitle": "x"}}])",
         "field 'currencyInfos' [1], field 'settings': unknown field 'popupTitle'"},
        {R"([{"id": "hints", "type": "x"}])", "field 'currencyInfos' [0]: unknown field 'type'"},
        {R"({"id": "hints"})", "field 'currencyInfos': expected a list of objects"},
    };
    for (const auto& c : cases) {
        writeResource("scenes/Bad.json", std::string(R"({"objects": [{"name": "C", "components": [)"
                                                     R"({"type": "framework.CurrencyManager", "currencyInfos": )") +
                                             c.infos + "}]}]}");
        std::string error;
        EXPECT_FALSE(rt().loadSceneNow("Bad", error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
