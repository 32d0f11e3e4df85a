/*
 * Lets the player browse unit types by facility, research new ones and train those already owned.
 * A tab fills the row with its types and selects one; select then draws that type's box and,
 * beside it, either the next model or what is still required. The buttons in the boxes lead to
 * research and train, which check the profile again and ask the server. Its agreement is logged as
 * a transaction, and the tab is drawn anew from the profile with the same type selected. Row,
 * entries_ and research_ are therefore rebuilt rather than updated in place.
 */
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "game/app/screen.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/popup_info.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/stat_block.hpp"
#include "platform/widgets.hpp"
#include "profile/research.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

using api::SciencePurchase;

constexpr double kBarsWidth = 135;
constexpr double kTabHeight = 20;
constexpr double kTabGap = 3;
constexpr double kRowHeight = 75;
constexpr double kEntryStep = 75;
constexpr double kEntryPicture = 50;
constexpr double kBoxBand = 16;
constexpr double kBoxPicture = 70;
constexpr Size kBoxButton{150, 32};
constexpr double kRequirementStep = 25;

struct Tab {
    Facility facility;
    const char* title;
};

// The tabs stand from left to right in this order. The elite tab alone can be closed to the
// player.
constexpr std::array kTabs = {
    Tab{Facility::city, "research_soldier_key"},      Tab{Facility::factory, "research_tank_key"},
    Tab{Facility::airfield, "research_aircraft_key"}, Tab{Facility::harbor, "research_naval_key"},
    Tab{Facility::building, "research_building_key"}, Tab{Facility::elite, "research_elite_key"},
};

/// A research year as the profile holds it: 1939.05, 1939.1.
std::string yearText(double year) {
    return fmt::format("{}", year);
}

/// Where the player researches unit types and trains them, for coins and science.
class ViewResearch : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        const PlayerBasic& basic = app.playerData.basic;
        page_ = UI::showPopupBox(app, view(),
                                 {.headline = loca("menu_research_button_key_uc") + " [" + yearText(basic.year) + "]",
                                  .layout = UI::PopupLayout::page,
                                  .headlineIndent = kBarsWidth,
                                  .backdrop = "assets/background/background4.jpg",
                                  .backdropAlpha = 0.1,
                                  .returnScreen = route::ToScreen{}});
        bars_ = UI::showPremiumBars(app, page_.layer, {PlayerCurrency::coins, PlayerCurrency::science});
        showTabs();
        const Rect& inner = page_.inner;
        // The row ends between two entries, so that one past its end is missing whole rather than cut.
        const double rowWidth = std::floor(inner.width() / kEntryStep) * kEntryStep;
        // With an inner width of 440 the row is 375 wide and shows five entries; the others are
        // reached by scrolling.
        const Rect rowArea{inner.left, inner.top + kTabHeight + 4, inner.left + rowWidth,
                           inner.top + kTabHeight + 4 + kRowHeight};
        row_ = platform::newScrollView(page_.layer, {.at = rowArea.center(),
                                                     .size = rowArea.size(),
                                                     .axis = platform::ScrollAxis::horizontal,
                                                     .name = "researchRow"});
        // What is left for the boxes starts 103 below the top of the page: 20 for the tabs, 75 for
        // the row and two gaps of 4.
        area_ = {inner.left, rowArea.bottom + 4, inner.right, inner.bottom};
        research_ = page_.layer.newGroup();
        // Has to come last, since it fills row_ and research_ and measures its boxes from area_.
        showResearchOptions(Facility::city);
    }

    void refreshCounters() override { bars_.refresh(); }

    void showTabs() {
        const Rect& inner = page_.inner;
        // Six tabs share the width less five gaps: 465 wide gives (465 - 15) / 6 = 75 each. As x
        // is a middle, it starts half a tab in.
        const double width = (inner.width() - kTabGap * (kTabs.size() - 1)) / kTabs.size();
        double x = inner.left + width / 2;
        // Settled once, when the page is built; the tap handlers keep their own copy of the
        // result.
        const bool eliteOpen = isEliteTabOpen(app.playerData.basic);
        for (const Tab& tab : kTabs) {
            const bool open = tab.facility != Facility::elite || eliteOpen;
            const UI::Button button =
                UI::createButton(page_.layer, {.text = loca(tab.title),
                                               .at = {x, inner.top + kTabHeight / 2},
                                               .size = {width, kTabHeight},
                                               .buttonImage = theme::kBrownButton,
                                               .fontSize = 8,
                                               .onTap =
                                                   [this, tab, open] {
                                                       // A closed tab stays in its place, only fainter, and
                                                       // its tap ends here without sound or change.
                                                       if (!open) return;
                                                       app.playSound("click");
                                                       showResearchOptions(tab.facility);
                                                   },
                                               .name = std::string("tab_") + std::string(wordOf(tab.facility))});
            if (!open) button.setAlpha(0.6);
            x += width + kTabGap;
        }
    }

    [[nodiscard]] const UnitSpecs& specs() const { return app.catalogue.unitSpecs; }
    // Null both for no id and for an id the catalogue lacks, so an optional such as a type's
    // replacement can be passed straight in. Callers have to test the result before using it.
    [[nodiscard]] const UnitSpec* spec(std::optional<ArtId> artId) const {
        const auto found = artId ? specs().find(*artId) : specs().end();
        return found == specs().end() ? nullptr : &found->second;
    }
    // The screen treats a level of 0 or less as not yet researched and anything above as owned.
    [[nodiscard]] int levelOf(ArtId artId) const { return app.playerData.basic.researchLevel(artId); }

    // Without a chosen unit, the first listed type is selected at the furthest model the player
    // has reached. After a purchase the bought type is passed in, so that the redrawn tab stays on
    // it.
    void showResearchOptions(Facility tab, std::optional<ArtId> choosenUnit = std::nullopt) {
        row_.content().clear();
        research_.clear();
        entries_.clear();
        row_.scrollTo(0, 200);
        const PlayerBasic& basic = app.playerData.basic;
        const std::vector<ArtId> listed = listedTypes(basic, specs(), tab);
        double x = kEntryStep / 2;
        for (const ArtId base : listed) {
            // Stored under the base type, because select looks the entry up by the origin of the
            // model it is given.
            entries_[base] = showEntry(base, x);
            x += kEntryStep;
        }
        // Leaving here also keeps front() below from being called on an empty list.
        if (listed.empty()) return block();
        select(choosenUnit ? *choosenUnit : checkMaxUnitUpgrade(specs(), basic.research, listed.front()));
    }

    // One entry stands for a whole line of models: it shows the picture of the base, but the name
    // and level of the latest model, and a tap selects that latest one.
    Group showEntry(ArtId base, double x) {
        const ArtId latest = checkMaxUnitUpgrade(specs(), app.playerData.basic.research, base);
        Group entry = row_.content().newGroup({.at = {x, 0}, .name = fmt::format("entry_{}", base)});
        const Point picture{0, kEntryPicture / 2 + 2};
        UI::displayUnitPic(app.catalogue, entry, {.artId = base, .at = picture, .size = kEntryPicture});
        // The science icon marks a line whose base is still to be researched.
        if (levelOf(base) <= 0) {
            entry.newImage({.file = "assets/icon_science.png", .at = picture + Point{14, 14}, .size = Size{16, 16}});
        }
        UI::createLabel(entry, {.text = UI::showUnitName(app, latest),
                                .at = {0, kEntryPicture + 9},
                                .width = kEntryStep - 4,
                                .fontSize = theme::kBodySize});
        const int level = levelOf(latest);
        // The lowest frame is 1, so an unresearched type and one at level 1 look the same here.
        // The strip ends at 71, inside the row's height of 75.
        entry.newImage({.file = "assets/sprite/unit_upgrade_wide_sprite.png",
                        .frame = level > 0 ? level : 1,
                        .at = {0, kEntryPicture + 18},
                        .size = Size{40, 6}});
        // An almost invisible square over the picture takes the taps; name and level strip lie
        // outside it.
        const Object tapArea =
            entry.newRect({.at = picture, .size = {kEntryPicture, kEntryPicture}, .fill = kBlack.withAlpha(0.01)});
        UI::makePressable(tapArea, [this, latest] { select(latest); });
        return entry;
    }

    /// The box of a tab that lists nothing.
    void block() {
        row_.content().clear();
        research_.clear();
        UI::showRoundedRect(research_, {.text = loca("research_elite_info_key"),
                                        .at = area_.center(),
                                        .size = {area_.width() - 60, 50},
                                        .fillColor = theme::kPanel,
                                        .name = "nothingToResearch"});
    }

    void select(ArtId artId) {
        const UnitSpec* chosen = spec(artId);
        // An unknown type leaves the present selection and boxes as they are, because nothing has
        // been cleared yet.
        if (chosen == nullptr) return;
        research_.clear();
        // The mark is taken from all entries before one gets it, so two can't be marked at once.
        // Entries of other lines are dimmed.
        for (const auto& [base, entry] : entries_) {
            entry.setAlpha(base == chosen->origin ? 1 : 0.5);
            entry.find("selection").remove();
        }
        // The chosen type may belong to a line that isn't in the row; its boxes are drawn all the
        // same.
        if (const auto entry = entries_.find(chosen->origin); entry != entries_.end()) {
            entry->second.newImage({.file = "assets/unitSelect.png",
                                    .at = {0, kEntryPicture / 2 + 2},
                                    .size = Size{kEntryPicture + 4, kEntryPicture + 4},
                                    .name = "selection"});
        }

        const PlayerBasic& basic = app.playerData.basic;
        const bool locked = isResearchLocked(basic, specs(), *chosen);
        const double boxWidth = (area_.width() - theme::kMargin) / 2;
        const double right = area_.left + boxWidth + theme::kMargin;
        // True if this box offers research. The answer is passed on to the next model's box as its
        // block, so that the two never offer research side by side.
        const bool buysHere = displayResearch(*chosen, area_.left, chosen->researchBlock, std::nullopt, locked);
        // A type that is blocked from research gets its box alone, with the right half left empty.
        if (chosen->researchBlock) return;
        const UnitSpec* next = spec(chosen->replace);
        // The right half previews the next model once this one has the needed level and isn't
        // locked. At the end of a line there is no next model and the half stays empty. In the
        // other cases it lists what is missing.
        if (levelOf(artId) >= kLevelForNextModel && !locked) {
            if (next != nullptr) displayResearch(*next, right, buysHere, artId, false);
        } else {
            showRequirements(*chosen, next, right);
        }
    }

    void showRequirements(const UnitSpec& chosen, const UnitSpec* next, double left) {
        const double width = (area_.width() - theme::kMargin) / 2;
        const Group list = research_.newGroup({.at = {left, area_.top}, .name = "requirements"});
        UI::createLabel(list, {.text = loca("info_text_researchRequirements"),
                               .at = {0, 8},
                               .width = width,
                               .align = Align::left,
                               .fontSize = 10,
                               .color = theme::kHeadline});
        // Lines follow each other at 22, 47, 72 and so on, as the helper below moves y on after
        // each one. Fulfilled ones stay in the list, checked and dimmed.
        double y = 22;
        const auto line = [&](const std::string& text, bool done) {
            const Group bullet =
                UI::createBulletPoint(list, {.text = text, .at = {0, y}, .width = width, .showCheck = done});
            if (done) bullet.setAlpha(0.5);
            y += kRequirementStep;
        };
        const bool begun = levelOf(chosen.origin) > 0;
        // The level requirement makes sense only for a type already owned that has a successor to
        // unlock.
        if (levelOf(chosen.artId) > 0 && next != nullptr) {
            line(loca("info_text_research_twoStars"), levelOf(chosen.artId) >= kLevelForNextModel);
        }
        // If the base of the line isn't researched, the needs of the chosen type itself are
        // listed; once it is, those of its next model. The last model of a begun line needs
        // nothing more, so only the heading remains.
        const UnitSpec* needing = !begun ? &chosen : next;
        if (needing == nullptr) return;
        for (const ArtId needed : needing->science) {
            const UnitSpec* type = spec(needed);
            // A needed type that the catalogue lacks still gets its line, with a question mark for
            // the year.
            const std::string year = type != nullptr ? yearText(type->year) : "?";
            line(UI::showUnitName(app, needed) + " [" + year + "]", levelOf(needed) > 0);
        }
    }

    /// Draws the box of `type` from `left`; true when, as the current model's box, it offers its research.
    bool displayResearch(const UnitSpec& type, double left, bool researchBlock, std::optional<ArtId> oldartId,
                         bool locked) {
        const PlayerBasic& basic = app.playerData.basic;
        const double width = (area_.width() - theme::kMargin) / 2;
        const Rect box{left, area_.top, left + width, area_.bottom};
        // An old type is passed only for the next model's box, and its presence decides the
        // group's name, which buttons are possible and what is returned.
        const Group panel = research_.newGroup({.name = oldartId ? "nextModel" : "currentModel"});
        UI::showRoundedRect(panel, {.at = box.center(),
                                    .size = box.size(),
                                    .fillColor = theme::kPanelDark.withAlpha(0.9),
                                    .headlineHeight = kBoxBand});
        // Years compare as plain numbers: for a player in 1939.05 a type of 1939.1 is too new,
        // which colours the heading and withholds the research button.
        const bool tooNew = type.year > basic.year;
        UI::createLabel(panel, {.text = UI::showUnitName(app, type.artId) + " [" + yearText(type.year) + "]",
                                .at = {box.center().x, box.top + kBoxBand / 2},
                                .width = width - 8,
                                .fontSize = 9,
                                .color = tooNew ? theme::kWorse : theme::kHeadline});
        const int level = levelOf(type.artId);
        const Point picture{box.left + 4 + kBoxPicture / 2, box.top + kBoxBand + 4 + kBoxPicture / 2};
        UI::displayUnitPic(app.catalogue, panel, {.artId = type.artId, .at = picture, .size = kBoxPicture});
        panel.newImage({.file = "assets/sprite/unit_upgrade_sprite.png",
                        .frame = level > 0 ? level : 1,
                        .at = picture + Point{0, kBoxPicture / 2 + 10},
                        .size = Size{40, 20}});
        unitHelper::unitAttributes(
            app, panel,
            {.artId = type.artId, .at = {box.left + kBoxPicture + 12, box.top + kBoxBand + 4}, .oldartId = oldartId});
        UI::showHintOnce(app, "viewResearch_1", "game_hint_4");

        const Point buttonAt{box.center().x, box.bottom - kBoxButton.height / 2 - 4};
        const bool open = !tooNew && level <= 0;
        // The next model can be researched from its box but not trained, and it always reports
        // false, as only the current model's box answers for select.
        if (oldartId) {
            if (open && !researchBlock) researchButton(panel, type, "research_key", buttonAt, false);
            return false;
        }
        // A locked button is still drawn and still counts as offered; the lock is left to the
        // button to show.
        if (open && !researchBlock) {
            researchButton(panel, type, "research_new_key", buttonAt, locked);
            return true;
        }
        // Reached when research isn't on offer, be it that the type is owned, too new or blocked;
        // the profile check then decides about training.
        if (checkUnitTraining(basic, specs(), type.artId)) trainingButton(panel, type, buttonAt);
        return false;
    }

    // The price comes from the same function that research uses on the tap, so the sum shown is
    // the one charged.
    void researchButton(const Group& panel, const UnitSpec& type, const char* key, Point at, bool locked) {
        UI::createPremiumButton(app, panel,
                                {.text = loca(key),
                                 .at = at,
                                 .size = kBoxButton,
                                 .price = researchPrice(type),
                                 .locked = locked,
                                 .onTap = [this, artId = type.artId] { research(artId); },
                                 .name = "research"});
    }

    void trainingButton(const Group& panel, const UnitSpec& type, Point at) {
        // Any free training left turns the button green and is told to it; train reads the same
        // counter again on the tap.
        const bool free = app.playerData.basic.freeTrain > 0;
        UI::createPremiumButton(app, panel,
                                {.text = loca("upgrade_key"),
                                 .at = at,
                                 .size = kBoxButton,
                                 .image = free ? theme::kLightGreenButton : theme::kBrownButton,
                                 .price = unitTrainingPrice(app.playerData.basic, type.artId),
                                 .freeTrain = free,
                                 .onTap = [this, artId = type.artId] { train(artId); },
                                 .name = "train"});
    }

    /// Nothing changes before the server has agreed; a refusal leaves all as it was and is told.
    void research(ArtId artId) {
        const UnitSpec* type = spec(artId);
        const PlayerBasic& basic = app.playerData.basic;
        if (type == nullptr) return;
        const Price price = researchPrice(*type);
        // The profile may have changed since the button was drawn. If the research is no longer
        // possible or affordable, the tab is redrawn to match and no request goes out.
        if (!checkResearch(basic, specs(), artId) || !basic.canAfford(price)) {
            return showResearchOptions(facilityOf(*type), artId);
        }
        // The balance is copied before the request, because basic refers to the live profile,
        // which may have changed when the answer comes. With 500 coins and a price of 120 the log
        // reads 500, 120 and 380.
        const int oldCoins = basic.coins;
        const auto onAnswer = [this, artId, oldCoins, price](const api::Done&) {
            app.skyHelper.insertTransaction({.art = fmt::format("Research artId: {}", artId),
                                             .oldCoins = oldCoins,
                                             .costCoins = price.coins,
                                             .newCoins = oldCoins - price.coins});
            UI::showSuccessEffect(app, view(),
                                  {.showUnit = artId,
                                   .headerText = loca("info_text_researchDone"),
                                   .footerText = UI::showUnitName(app, artId)});
            bars_.refresh(false);  // After a research the screen writes the balances plain; a training groups them.
            // The type was found before the request went out, which is why it is used here without
            // another test.
            showResearchOptions(facilityOf(*spec(artId)), artId);
        };
        app.skyHelper.updateUserScience(artId, SciencePurchase::updateScience, {this, onAnswer});
    }

    void train(ArtId artId) {
        const UnitSpec* type = spec(artId);
        const PlayerBasic& basic = app.playerData.basic;
        // Unlike research, a training that is no longer possible or affordable ends quietly, with
        // the boxes left as drawn.
        if (type == nullptr || !checkUnitTraining(basic, specs(), artId)) return;
        const Price price = unitTrainingPrice(basic, artId);
        if (!basic.canAfford(price)) return;
        // Copied now like the balance, so that the log tells how this training was paid even if
        // the counter has moved on by the time of the answer.
        const bool free = basic.freeTrain > 0;
        const int oldCoins = basic.coins;
        const auto onAnswer = [this, artId, oldCoins, price, free](const api::Done&) {
            std::string line = fmt::format("Research artId: {}", artId);
            if (free) line += " - " + loca("info_text_paymentFree");
            app.skyHelper.insertTransaction(
                {.art = line, .oldCoins = oldCoins, .costCoins = price.coins, .newCoins = oldCoins - price.coins});
            showResearchOptions(facilityOf(*spec(artId)), artId);
        };
        app.skyHelper.updateUserScience(artId, SciencePurchase::trainScience, {this, onAnswer});
    }

    UI::PopupBox page_;
    UI::PremiumBars bars_;
    platform::ScrollView row_;
    // The part of the page below the row, shared by the boxes, the requirements and the notice for
    // an empty tab.
    Rect area_;
    // Holds what belongs to the current selection and is emptied whenever another type is
    // selected.
    Group research_;
    // The groups in the row by base type, valid until the next tab is shown; they let select dim
    // and mark entries without drawing the row again.
    std::map<ArtId, Group> entries_;
};

}  // namespace

void defineResearch(App& app) {
    define<ViewResearch>(app, viewResearch);
}

}  // namespace tarkon
