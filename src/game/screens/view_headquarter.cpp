/*
 * Shows the headquarters, the wardroom and the academy on one shared frame. The base screen makes
 * the page, the strip, the detail layer, the room buttons and the bars; a room then fills the
 * strip, and choosing a pin calls back into the room to draw the detail. So a room must run the
 * base's create before it fills the strip. Purchases share one path: check against the profile,
 * ask the server, and on its answer book the transaction and redraw. Places in the strip count
 * from 0, ids of the player's own generals from 1.
 */
#include <array>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "game/app/screen.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/popup_info.hpp"
#include "game/units/general_card.hpp"
#include "game/units/general_detail.hpp"
#include "platform/widgets.hpp"
#include "profile/headquarters.hpp"

/// The headquarters, the wardroom and the academy: three rooms of one building, each with the strip of generals, the
/// chosen one in detail and what can be bought for him.
namespace tarkon {
namespace {

using api::GeneralPurchase;
using generalHelper::GeneralPin;

constexpr double kBarsWidth = 135;
constexpr double kStripHeight = 72;
// Width given to one general. Both the strip's length and the pins' places are multiples of it,
// which keeps pins whole at the strip's end.
constexpr double kPinStep = 80;
constexpr Size kRoomButton{100, 21};
constexpr double kRoomButtonStep = 24;
constexpr Size kBuyButton{150, 38};
// How long the training button rests after a training that added attributes.
constexpr Millis kTrainingPause = 600;

struct Room {
    ScreenName<> screen;
    const char* title;
};

// Order of the buttons from top to bottom. Three of them need 2 * 24 + 21 = 69, which fits beside
// a strip 72 high.
constexpr std::array kRooms = {
    Room{viewHeadquarter, "menu_headquarter_button_key"},
    Room{viewGeneral, "menu_wardroom_button_key"},
    Room{viewAcademy, "menu_academy_button_key"},
};

/// The frame, the strip, the way to the other rooms and the currency bars. A room fills in the detail.
class GeneralScreen : public Screen<> {
public:
    using Screen::Screen;

protected:
    // Tells showRooms which of the buttons is the room's own.
    [[nodiscard]] virtual ScreenName<> room() const = 0;
    // Read once, while the base's create runs, so it must not depend on anything a room sets up
    // after that.
    [[nodiscard]] virtual std::vector<UI::PremiumTyp> currencies() const = 0;
    [[nodiscard]] virtual double backdropAlpha() const { return 0.3; }
    /// Draws his detail into `detail_`; `index` is his place in the strip.
    virtual void showGeneralAttribute(std::size_t index) = 0;

    void create() override {
        page_ = UI::showPopupBox(app, view(),
                                 {.headline = loca("menu_headquarter_button_key_uc"),
                                  .layout = UI::PopupLayout::page,
                                  .headlineIndent = kBarsWidth,
                                  .backdrop = "assets/background/background3.jpg",
                                  .backdropAlpha = backdropAlpha(),
                                  .returnScreen = route::ToScreen{}});
        bars_ = UI::showPremiumBars(app, page_.layer, currencies());
        const Rect strip = stripArea();
        stripView_ = page_.layer.newGroup();
        detail_ = page_.layer.newGroup();
        // The buttons stand in the column at the right that stripArea leaves free.
        showRooms({page_.inner.right - kRoomButton.width / 2, strip.top + kRoomButton.height / 2});
    }

    void refreshCounters() override { bars_.refresh(); }

    [[nodiscard]] Rect stripArea() const {
        // The strip ends between two generals, so that one past its end is missing whole rather than cut.
        const Rect& inner = page_.inner;
        const double room = inner.width() - kRoomButton.width - theme::kMargin;
        // With a room of 450 and 80 for each general, floor(5.625) gives 5, so the strip is 400
        // long and 50 stay empty.
        return {inner.left, inner.top, inner.left + std::floor(room / kPinStep) * kPinStep, inner.top + kStripHeight};
    }

    [[nodiscard]] double detailTop() const { return stripArea().bottom + 4; }

    /// Where the purchase buttons stand, one under the other: under the skills.
    [[nodiscard]] Point buyButtonAt(int row) const {
        const generalHelper::DetailAnchors anchors = generalHelper::detailAnchors(stage(), detailTop());
        // Row 1 ends at the page's lower edge and row 0 stands 42 above it. The rows are counted
        // towards that edge, so a row 2 would fall outside the page.
        const double bottom = page_.inner.bottom - (kBuyButton.height + 4) * (1 - row);
        return {anchors.rightPosition.x + generalHelper::kDetailColumn.width / 2, bottom - kBuyButton.height / 2};
    }

    /// Replaces the strip by these generals, and chooses the first.
    void showStrip(const std::vector<const GeneralRecord*>& generals) {
        stripView_.clear();
        pins_.clear();
        // Needed for an empty list: choose is not called then, and the detail of the general shown
        // before would stay.
        detail_.clear();
        const Rect area = stripArea();
        const Group row = platform::newScrollView(stripView_, {.at = area.center(),
                                                               .size = area.size(),
                                                               .axis = platform::ScrollAxis::horizontal,
                                                               .name = "generalStrip"})
                              .content();
        for (const GeneralRecord* general : generals) {
            // Taken before the pin is added, so it is the place the pin is about to get. The tap
            // keeps it by value.
            const std::size_t index = pins_.size();
            // Middle of the pin's share of the row: index 0 lies at 40, index 2 at 200.
            const Point at{kPinStep * (static_cast<double>(index) + 0.5), area.height() / 2};
            pins_.push_back(generalHelper::showGeneralPin(app, row, *general,
                                                          {.at = at, .onTap = [this, index] { choose(index); }}));
        }
        if (!pins_.empty()) choose(0);
    }

    // `index` is a place in pins_. All the pins are set anew, so the one chosen before turns grey
    // without being remembered. The detail is emptied before the room draws.
    void choose(std::size_t index) {
        for (std::size_t other = 0; other < pins_.size(); ++other) pins_[other].setGreyed(other != index);
        detail_.clear();
        showGeneralAttribute(index);
    }

    /// Instead of strip and detail, when the player has no general.
    void block() const {
        // Drawn into detail_, so that the next showStrip removes it along with any other detail.
        const Rect& inner = page_.inner;
        UI::showRoundedRect(detail_, {.text = loca("general_hq_info_key"),
                                      .at = Point{inner.center().x, inner.center().y + 30},
                                      .size = {inner.width() - 40, 44},
                                      .fillColor = theme::kPanel,
                                      .name = "noGenerals"});
    }

    /// The player's generals in list order, or the box that says he has none. A general's `generalId` is his place in
    /// the strip plus one.
    void showOwnGenerals() {
        // Pointers into the profile's list, used only to build the strip. Later steps look a
        // general up again by id, as the profile may have changed by then.
        std::vector<const GeneralRecord*> generals;
        for (const GeneralRecord& general : app.playerData.userGeneral) generals.push_back(&general);
        showStrip(generals);
        // Has to follow showStrip, which empties detail_ and would take the box away again.
        if (pins_.empty()) block();
    }

    /// His picture and name above all, until a tap.
    void celebrate(const GeneralRecord& general, const char* header) {
        // Drawn on the view rather than in strip or detail, so a redraw of those two leaves it
        // standing.
        UI::showSuccessEffect(app, view(),
                              {.showGeneral = general.pic, .headerText = header, .footerText = general.name});
    }

    // Its inner rectangle is the base for stripArea, detailTop and buyButtonAt, which therefore
    // give real places only after create has set it.
    UI::PopupBox page_;
    UI::PremiumBars bars_;
    Group stripView_;
    Group detail_;
    // In strip order: the player's general with id 3 has his pin at index 2.
    std::vector<GeneralPin> pins_;

private:
    // `at` is a copy that moves down 24 per button, which leaves 3 between them. The room's own
    // button stays in the column, dimmed and without effect, so the others keep their places in
    // every room.
    void showRooms(Point at) {
        for (const Room& room : kRooms) {
            const bool here = room.screen.name == this->room().name;
            const UI::Button button =
                UI::createButton(page_.layer, {.text = loca(room.title),
                                               .at = at,
                                               .size = kRoomButton,
                                               .buttonImage = theme::kBrownButton,
                                               .fontSize = 8,
                                               .onTap =
                                                   [this, room, here] {
                                                       if (here) return;
                                                       app.playSound("click");
                                                       app.gotoScene(room.screen);
                                                   },
                                               .name = std::string("room_") + std::string(room.screen.name)});
            if (here) button.setAlpha(0.6);
            at.y += kRoomButtonStep;
        }
    }
};

/// Promotes and trains the player's generals, and teaches them skills.
class ViewHeadquarter : public GeneralScreen {
public:
    using GeneralScreen::GeneralScreen;

private:
    [[nodiscard]] ScreenName<> room() const override { return viewHeadquarter; }
    [[nodiscard]] std::vector<UI::PremiumTyp> currencies() const override {
        return {PlayerCurrency::coins, PlayerCurrency::exp};
    }

    void create() override {
        GeneralScreen::create();
        showOwnGenerals();
    }

    // Turns the place in the strip into the general's id, so index 0 asks for id 1. The empty
    // attributes mean that nothing was just gained.
    void showGeneralAttribute(std::size_t index) override { showDetail(static_cast<int>(index) + 1, {}); }

    // `added` is what a training has just brought: it is passed on to the detail and starts the
    // pause of the training button. A choice in the strip or a change in the skill shop comes with
    // none.
    void showDetail(int generalId, const AddAttributes& added) {
        // choose has already done this, but the skill shop and the answer to a purchase come here
        // directly.
        detail_.clear();
        const GeneralRecord* general = app.playerData.general(generalId);
        if (general == nullptr) return;
        // After a change in the shop the same general is drawn again from the profile.
        const generalHelper::SkillShop shop{this, generalId, [this, generalId] { showDetail(generalId, {}); }};
        generalHelper::showGeneralDetail(
            app, detail_, *general, {.top = detailTop(), .playerGeneral = true, .addAttributes = added, .shop = shop});

        const UI::Button train = drawButton(*general, generalId, GeneralPurchase::addMilitaryRank, buyButtonAt(0));
        drawButton(*general, generalId, GeneralPurchase::addLevel, buyButtonAt(1));
        // Rests the button only after a gain and only if it could be tapped; one that is locked or
        // inactive anyway must not be woken by the timer.
        if (added != AddAttributes{} && train.active()) {
            train.deactivate();
            after(kTrainingPause, [this, train, generalId] {
                // Within the 600 milliseconds another choice may have cleared the detail and the
                // button with it. The check is made again because the training just paid for may
                // leave too little for the next; the button then stays off.
                if (train.exists() && checkImprovement(app.playerData, generalId, GeneralImprovement::training)) {
                    train.activate();
                }
            });
        }
        UI::showHintOnce(app, "viewHeadquarter_1", "game_hint_1");
    }

    // Text, price and lock come from improvementButton; only place, size and tap are added here. A
    // locked button gets no tap, so buy cannot be reached through it.
    UI::Button drawButton(const GeneralRecord& general, int generalId, GeneralPurchase art, Point at) {
        UI::CostButtonOptions button = generalHelper::improvementButton(loca, general, art);
        button.at = at;
        button.size = kBuyButton;
        button.fontSize = 9;
        if (!button.locked) button.onTap = [this, generalId, art] { buy(generalId, art); };
        return UI::createPremiumButton(app, detail_, button);
    }

    /// Nothing changes before the server has agreed; a refusal leaves all as it was and is told.
    void buy(int generalId, GeneralPurchase art) {
        const GeneralRecord* general = app.playerData.general(generalId);
        if (general == nullptr) return;
        const bool promotes = art == GeneralPurchase::addLevel;
        // addLevel is checked as a promotion and addMilitaryRank as a training. showDetail passes
        // just these two; a further kind would be taken for a training unless it is told apart
        // here.
        const auto improvement = promotes ? GeneralImprovement::promotion : GeneralImprovement::training;
        if (!checkImprovement(app.playerData, generalId, improvement)) return;

        // Line and coins are taken before the request, because they describe the state before the
        // purchase and the profile is different once the answer is in.
        const std::string line = generalHelper::improvementLine(*general, art);
        const int oldCoins = app.playerData.basic.coins;
        const auto onAnswer = [this, generalId, promotes, line, oldCoins](const api::GeneralAnswer& answer) {
            // The cost is read off the profile, not off a price: 500 before and 380 after are
            // booked as 120. This relies on the profile being up to date when the answer is handed
            // over.
            const int newCoins = app.playerData.basic.coins;
            app.skyHelper.insertTransaction(
                {.art = line, .oldCoins = oldCoins, .costCoins = oldCoins - newCoins, .newCoins = newCoins});
            // Only a promotion touches the level on the pin, so the strip need not be rebuilt and
            // the choice stays. The id counts from 1, the pins from 0.
            if (promotes) pins_.at(generalId - 1).setLevel(answer.generalData.level);
            // Hands on the gained attributes, which also sets off the pause after a training.
            showDetail(generalId, answer.addAttributes);
        };
        app.skyHelper.updateUserGeneral(generalId, art, {this, onAnswer});
    }
};

/// Hires the catalogue's generals whom the player has not got yet.
class ViewGeneral : public GeneralScreen {
public:
    using GeneralScreen::GeneralScreen;

private:
    [[nodiscard]] ScreenName<> room() const override { return viewGeneral; }
    [[nodiscard]] std::vector<UI::PremiumTyp> currencies() const override {
        return {PlayerCurrency::coins, PlayerCurrency::exp};
    }
    [[nodiscard]] double backdropAlpha() const override { return 0.5; }

    void create() override {
        GeneralScreen::create();
        loadGeneralList();
        UI::showHintOnce(app, "viewGeneral_1", "game_hint_2");
    }

    // Runs on opening and after each hiring. Asking for the offer anew lets the hired general drop
    // out; the strip then starts again at its first.
    void loadGeneralList() {
        offer_ = generalsOnOffer(app.playerData, app.playerData.npcGeneral);
        std::vector<const GeneralRecord*> generals;
        // Built in the order of offer_, because a tap finds its general through the same index.
        // at() throws for an id that the catalogue lacks.
        for (const GeneralId catalogueId : offer_) generals.push_back(&app.playerData.npcGeneral.at(catalogueId));
        showStrip(generals);
    }

    void showGeneralAttribute(std::size_t index) override {
        const GeneralId catalogueId = offer_.at(index);
        const GeneralRecord& general = app.playerData.npcGeneral.at(catalogueId);
        // Drawn without playerGeneral and without a shop, since he still belongs to the catalogue.
        generalHelper::showGeneralDetail(app, detail_, general, {.top = detailTop()});
        UI::createPremiumButton(app, detail_,
                                {.text = loca("menu_headquarter_button_hire"),
                                 .at = buyButtonAt(1),
                                 .size = kBuyButton,
                                 .price = hirePrice(general),
                                 .onTap = [this, catalogueId] { hireGeneral(catalogueId); },
                                 .name = "hire"});
    }

    void hireGeneral(GeneralId catalogueId) {
        if (!checkHire(app.playerData, app.playerData.npcGeneral, catalogueId)) return;
        // Price and coins are noted before the request, and the booking rests on them alone: 900
        // coins and a price of 250 are booked as 650 left.
        const int price = hirePrice(app.playerData.npcGeneral.at(catalogueId)).coins;
        const int oldCoins = app.playerData.basic.coins;
        const auto onAnswer = [this, oldCoins, price](const GeneralRecord& hired) {
            app.skyHelper.insertTransaction({.art = "Hire general: " + hired.name,
                                             .oldCoins = oldCoins,
                                             .costCoins = price,
                                             .newCoins = oldCoins - price});
            // The celebration takes the record from the answer, while the list below is rebuilt
            // from the profile.
            celebrate(hired, "General angeworben");
            loadGeneralList();
        };
        app.skyHelper.hireUserGeneral(catalogueId, {this, onAnswer});
    }

    // Catalogue ids in strip order, not ids of the player's generals. It must be replaced together
    // with the strip, or a tap would offer somebody else.
    std::vector<GeneralId> offer_;
};

/// Graduates the player's generals to their next edition.
class ViewAcademy : public GeneralScreen {
public:
    using GeneralScreen::GeneralScreen;

private:
    [[nodiscard]] ScreenName<> room() const override { return viewAcademy; }
    [[nodiscard]] std::vector<UI::PremiumTyp> currencies() const override {
        return {PlayerCurrency::coins, PlayerCurrency::medals};
    }

    void create() override {
        GeneralScreen::create();
        showOwnGenerals();
    }

    void showGeneralAttribute(std::size_t index) override { showDetail(static_cast<int>(index) + 1); }

    // Puts the detail together from its parts, with the graduation info on the left, the basics in
    // the middle and the skills on the right. An unknown id leaves the detail empty.
    void showDetail(int generalId) {
        detail_.clear();
        const GeneralRecord* general = app.playerData.general(generalId);
        if (general == nullptr) return;
        const generalHelper::DetailAnchors anchors = generalHelper::detailAnchors(stage(), detailTop());
        generalHelper::showGraduateInfo(app, detail_, anchors.leftPosition);
        generalHelper::showGeneralBasics(app, detail_, *general, {.at = anchors.middlePosition, .playerGeneral = true});
        generalHelper::showSkillColumn(app, detail_, *general, anchors.rightPosition);

        // Starts as the locked button of a general who can go no further. Text, price and tap are
        // replaced together below, so a locked button carries neither price nor tap.
        UI::CostButtonOptions button{.text = loca("menu_headquarter_button_max"),
                                     .at = buyButtonAt(1),
                                     .size = kBuyButton,
                                     .locked = !canGraduate(*general),
                                     .name = "graduate"};
        if (!button.locked) {
            button.text = loca("menu_headquarter_button_academy");
            button.price = graduationPrice(*general);
            button.onTap = [this, generalId] { graduateGeneral(generalId); };
        }
        UI::createPremiumButton(app, detail_, button);
        UI::showHintOnce(app, "viewAcademy_1", "game_hint_3");
    }

    void graduateGeneral(int generalId) {
        const GeneralRecord* general = app.playerData.general(generalId);
        // The record is tested first, as the price and the line below read from it.
        if (general == nullptr || !checkImprovement(app.playerData, generalId, GeneralImprovement::graduation)) return;
        const Price price = graduationPrice(*general);
        // Names the edition before the graduation, since it is composed before the server is
        // asked.
        const std::string line =
            fmt::format("Increase general edition: {} current edition: {}", general->name, general->edition);
        const int oldCoins = app.playerData.basic.coins;
        // Holds copies of line, price and coins and does not use the earlier pointer, as the
        // profile may have changed before the answer comes.
        const auto onAnswer = [this, generalId, line, oldCoins, price](const GeneralRecord& graduated) {
            app.skyHelper.insertTransaction(
                {.art = line, .oldCoins = oldCoins, .costCoins = price.coins, .newCoins = oldCoins - price.coins});
            celebrate(graduated, "General aufgewertet");
            // Looks the general up again by id, so the new edition, price and lock come from the
            // profile and not from the answer.
            showDetail(generalId);
        };
        app.skyHelper.graduateUserGeneral(generalId, {this, onAnswer});
    }
};

}  // namespace

// Registers each screen that the buttons of kRooms lead to; a further room needs its line here as
// well as its entry there.
void defineHeadquarters(App& app) {
    define<ViewHeadquarter>(app, viewHeadquarter);
    define<ViewGeneral>(app, viewGeneral);
    define<ViewAcademy>(app, viewAcademy);
}

}  // namespace tarkon
