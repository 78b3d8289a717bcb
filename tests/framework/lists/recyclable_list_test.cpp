/*
 * Checks a list that gives every data row a slot but puts items only into the slots in view,
 * taking those items from a pool. Setup builds the slots and binds the first items; after that,
 * scroll changes release the items that left the view and bind them to the rows that came in. The
 * tests read the result from the slots' children, from the top and bottom index, and from a
 * journal in which the items note their setup, initialization and removal. Rows are 100 tall, so a
 * scroll position divided by 100 gives the first visible row.
 */
#include "framework/lists/recyclable_list_handler.h"

#include <numeric>

#include "framework/list_fixture.h"
#include "framework/lists/pool_object.h"

namespace {

using Handler = Quillon::RecyclableListHandler<int>;
using Strings = std::vector<std::string>;

// Returns n consecutive numbers from first on: rows(3, 5) gives 5, 6, 7.
std::vector<int> rows(int n, int first = 0) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Journal lines "setup:N" for the numbers given, in that order.
Strings setups(std::initializer_list<int> numbers) {
    Strings out;
    for (int n : numbers) out.push_back("setup:" + std::to_string(n));
    return out;
}

class ListTest : public listtest::ListFixture {
protected:
    // A list of `count` rows (data = row number) in a view of the given height, set up.
    Handler& makeHandler(int count, float viewHeight = 600) {
        // The handler works on this list's content and scroll view, so both are replaced together
        // with it when a test calls this again.
        scroll = &makeList(viewHeight);
        content = scroll->content.get();
        handler = std::make_unique<Handler>(rows(count), rowTemplate(), *content, *scroll);
        return *handler;
    }
    // A larger y moves further down the list: 100 puts row 1 at the top of the view.
    void scrollTo(float y) {
        scroll->setContentAnchoredPosition({0, y});
        frames(1);  // the scroll view reports the move in its late update
    }
    // The rows whose slots hold an item, in row order.
    std::vector<int> rowsWithItems() const {
        std::vector<int> out;
        const auto& slots = handler->listItemPlaceholders();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->childCount() == 1) out.push_back(static_cast<int>(i));
        return out;
    }
    // Valid only for a row that holds an item at the moment; rowsWithItems tells which do.
    engine::Object* itemAt(int row) const { return handler->listItemPlaceholders()[row]->child(0); }
    std::size_t pooled() const { return handler->listItemPool().poolObjects().size(); }

    engine::ScrollRect* scroll = nullptr;
    engine::Object* content = nullptr;
    // Owned here, so a test can end the handler with reset() while the list it was attached to
    // lives on.
    std::unique_ptr<Handler> handler;
};

// Both ends are included: range(1, 6) has six rows.
std::vector<int> range(int first, int last) { return rows(last - first + 1, first); }

TEST_F(ListTest, SetupGivesEveryRowASlotAndOnlyTheRowsOnScreenAnItem) {
    struct Case {
        float viewHeight;
        int bottom;  // last row fully or partly in view
    };
    // A height of 600 ends exactly where row 6 begins, and touching the edge does not count as
    // being in view. At 650 half of row 6 shows, and at 550 half of row 5 is enough to keep it.
    for (Case c : {Case{600, 5}, Case{650, 6}, Case{550, 5}}) {
        SCOPED_TRACE(c.viewHeight);
        Handler& h = makeHandler(100, c.viewHeight);
        h.Setup();
        ASSERT_EQ(h.listItemPlaceholders().size(), 100u);
        for (auto& slot : h.listItemPlaceholders()) {
            EXPECT_EQ(slot->name(), "list_item");
            EXPECT_TRUE(slot->activeSelf());
            EXPECT_EQ(slot->parent(), content);
        }
        engine::Object* container = content->findChild("pool_container");
        ASSERT_NE(container, nullptr);
        EXPECT_FALSE(container->activeSelf());
        EXPECT_NEAR(content->size().y, 10000, 1e-3);
        EXPECT_EQ(h.topItemIndex(), 0);
        EXPECT_EQ(h.bottomItemIndex(), c.bottom);
        EXPECT_EQ(rowsWithItems(), range(0, c.bottom));
        EXPECT_EQ(pooled(), static_cast<std::size_t>(c.bottom + 1));
        for (int row = 0; row <= c.bottom; ++row) EXPECT_EQ(itemAt(row)->getComponent<listtest::RowItem>()->Index, row);
        // Takes the finished list off the canvas before the next round builds its own.
        scroll->object().detach();
    }
}

TEST_F(ListTest, NewItemsAreAnnouncedAndInitializedBeforeTheirFirstSetup) {
    // A view of 250 shows rows 0 and 1 in full and half of row 2, hence three items.
    Handler& h = makeHandler(100, 250);
    h.OnListItemCreated = [](Quillon::RecyclableListItem<int>& item) {
        listtest::journal().push_back("created:" + std::to_string(item.Index));
    };
    h.Setup();
    // A row is finished before the next begins. The index is already set when the creation
    // callback runs, since the callback reads it.
    EXPECT_EQ(listtest::journal(), (Strings{"created:0", "init:0", "setup:0", "created:1", "init:1", "setup:1",
                                            "created:2", "init:2", "setup:2"}));
}

TEST_F(ListTest, ScrollingOneRowMovesOneItemAndThePoolDoesNotGrow) {
    Handler& h = makeHandler(100);
    h.OnListItemCreated = [](Quillon::RecyclableListItem<int>&) { listtest::journal().push_back("created"); };
    h.Setup();
    frames(1);
    engine::Ref<engine::Object> top = itemAt(0)->ref();
    listtest::journal().clear();

    scrollTo(100);
    // The view now covers 100 to 700. Row 0 has to be released before row 6 is bound: in the other
    // order no item would be free and the pool would grow to 7.
    EXPECT_EQ(listtest::journal(), (Strings{"removed:0", "setup:6"}));  // reused: no created, no init
    EXPECT_EQ(rowsWithItems(), range(1, 6));
    EXPECT_EQ(itemAt(6), top.get());
    EXPECT_EQ(h.topItemIndex(), 1);
    EXPECT_EQ(h.bottomItemIndex(), 6);
    EXPECT_EQ(pooled(), 6u);

    listtest::journal().clear();
    scrollTo(0);
    EXPECT_EQ(listtest::journal(), (Strings{"removed:6", "setup:0"}));
    EXPECT_EQ(itemAt(0), top.get());
    EXPECT_EQ(pooled(), 6u);
}

TEST_F(ListTest, AJumpPastEveryShownRowRebindsFromTheFirstRowFoundInTheDirectionOfTheJump) {
    struct Case {
        const char* name;
        float from, to;
        Strings bound;  // in binding order: the row found first, then its neighbours
        int top, bottom;
    };
    // A view at 9400 covers rows 94 to 99. At 5050 it reaches to 5650 and cuts into rows 50 and
    // 56, which makes seven. Jumping down finds row 50 first and binds onwards; jumping up finds
    // row 56 first and binds backwards.
    const Case cases[] = {
        {"down to the end", 0, 9400, setups({94, 95, 96, 97, 98, 99}), 94, 99},
        {"down to the middle", 0, 5050, setups({50, 51, 52, 53, 54, 55, 56}), 50, 56},
        {"up to the top", 9400, 0, setups({5, 4, 3, 2, 1, 0}), 0, 5},
        {"up to the middle", 9400, 5050, setups({56, 55, 54, 53, 52, 51, 50}), 50, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handler& h = makeHandler(100);
        h.Setup();
        scrollTo(c.from);
        listtest::journal().clear();
        scrollTo(c.to);
        // Keeps only the setup lines, as the jump also journals the removal of the old rows.
        Strings bound;
        for (auto& line : listtest::journal())
            if (line.rfind("setup:", 0) == 0) bound.push_back(line);
        EXPECT_EQ(bound, c.bound);
        EXPECT_EQ(h.topItemIndex(), c.top);
        EXPECT_EQ(h.bottomItemIndex(), c.bottom);
        EXPECT_EQ(rowsWithItems(), range(c.top, c.bottom));
        EXPECT_EQ(pooled(), static_cast<std::size_t>(c.bottom - c.top + 1));
        scroll->object().detach();
    }
}

TEST_F(ListTest, UpdateDataObjectsSwitchesSurplusSlotsOffOrAddsSlotsAndGoesBackToTheTop) {
    Handler& h = makeHandler(100);
    h.Setup();
    scrollTo(3000);
    listtest::journal().clear();

    // The data starts at 500, so the journal shows that the items were bound to the new values and
    // not to row numbers.
    h.UpdateDataObjects(rows(10, 500));
    ASSERT_EQ(h.listItemPlaceholders().size(), 100u);  // slots are never deleted
    for (int i = 0; i < 100; ++i) EXPECT_EQ(h.listItemPlaceholders()[i]->activeSelf(), i < 10) << i;
    EXPECT_EQ(content->rect().anchoredPosition.y, 0);
    EXPECT_NEAR(content->size().y, 1000, 1e-3);
    EXPECT_EQ(rowsWithItems(), range(0, 5));
    EXPECT_EQ(h.topItemIndex(), 0);
    EXPECT_EQ(h.bottomItemIndex(), 5);
    Strings bound;
    for (auto& line : listtest::journal())
        if (line.rfind("setup:", 0) == 0) bound.push_back(line);
    EXPECT_EQ(bound, setups({500, 501, 502, 503, 504, 505}));

    // The 90 slots switched off before come back into use, and only 20 new ones are added.
    h.UpdateDataObjects(rows(120));
    ASSERT_EQ(h.listItemPlaceholders().size(), 120u);
    for (auto& slot : h.listItemPlaceholders()) EXPECT_TRUE(slot->activeSelf());
    EXPECT_NEAR(content->size().y, 12000, 1e-3);
}

TEST_F(ListTest, UpdateDataObjectsToNoRowsLeavesNoItems) {
    Handler& h = makeHandler(100);
    h.Setup();
    h.UpdateDataObjects({});
    EXPECT_TRUE(rowsWithItems().empty());
    scrollTo(50);  // a scroll change over no rows binds nothing
    EXPECT_TRUE(rowsWithItems().empty());
}

TEST_F(ListTest, RefreshSetsUpTheShownItemsAgainWithoutInitializingThem) {
    Handler& h = makeHandler(100);
    h.Setup();
    // The view covers 150 to 750, so rows 1 and 7 are half visible and seven items are shown.
    scrollTo(150);
    listtest::journal().clear();
    h.Refresh();
    EXPECT_EQ(listtest::journal(), setups({1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ListTest, ClickingAnItemGivesTheHandlerItsRow) {
    Handler& h = makeHandler(100);
    std::vector<int> clicked;
    h.OnListItemClicked = [&](const int& row) { clicked.push_back(row); };
    h.Setup();
    frames(1);
    // The view's top edge is at canvas y 300; rows are 100 tall.
    tap(0, 50);  // row 2
    // Now canvas y 250 lies at list position 100 + 50 = 150, in row 1, and y -250 at 100 + 550 =
    // 650, in row 6. A reused item has to report its present row, not the one it was first bound
    // to.
    scrollTo(100);
    tap(0, 250);   // row 1, now at the top
    tap(0, -250);  // row 6, on the item that showed row 0 before
    EXPECT_EQ(clicked, (std::vector<int>{2, 1, 6}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ListTest, AHandlerThatIsGoneIsNeverCalled) {
    Handler& h = makeHandler(100);
    int clicks = 0;
    h.OnListItemClicked = [&](const int&) { ++clicks; };
    // Counted before Setup, because it is during Setup that the handler starts listening to the
    // scroll view.
    std::size_t listeners = scroll->onValueChanged.size();
    h.Setup();
    frames(1);
    EXPECT_EQ(scroll->onValueChanged.size(), listeners + 1);

    // The destructor has to take the listener away. The scroll and the tap that follow would
    // otherwise reach a handler that no longer exists.
    handler.reset();
    EXPECT_EQ(scroll->onValueChanged.size(), listeners);
    scrollTo(100);
    tap(0, 50);
    EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

using ClickTest = listtest::ListFixture;

TEST_F(ClickTest, AnItemReportsAMissingButtonAndAClickWithoutCallback) {
    auto& plain = box(*canvas, "Plain", 0, 300, 200, 100);
    plain.addComponent<Quillon::ClickableListItem>();
    auto& item = box(*canvas, "Card", 0, 0, 200, 100);
    item.addComponent<engine::Button>();
    auto* clickable = item.addComponent<Quillon::ClickableListItem>();
    // By the end of this first frame the missing button has been reported and the other item has
    // found its own.
    frames(1);
    EXPECT_EQ(errors, (std::vector<std::string>{"[ClickableListItem] The object Plain has no Button."}));
    EXPECT_EQ(clickable->uiButton.get(), item.getComponent<engine::Button>());

    tap(0, 0);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"[ClickableListItem] OnListItemClicked has not been set on object Card"}));

    std::vector<std::pair<int, int>> seen;
    clickable->Index = 4;
    clickable->Data = 40;
    // The data arrives as std::any, and any_cast throws unless it names exactly the stored type,
    // here int.
    clickable->OnListItemClicked = [&](int index, const std::any& data) {
        seen.emplace_back(index, std::any_cast<int>(data));
    };
    tap(0, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 40}}));
}

}  // namespace
