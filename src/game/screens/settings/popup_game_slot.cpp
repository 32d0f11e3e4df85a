/*
 * Lists the save slots, the autosave last and set apart, and either saves the running battle into
 * the tapped one or loads from it. The overlay's parameters choose between the two for all rows.
 * Saving takes a snapshot from the battle on the screen below and closes the overlay. Loading
 * writes the choice into the player's data and changes to the loading scene.
 */
#include "game/app/running_battle.hpp"
#include "game/app/screen.hpp"
#include "game/screens/gate_scenes.hpp"
#include "game/screens/settings/setup_dialogs.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/tooltip.hpp"

namespace tarkon {
namespace {

constexpr double kRowGap = 2.5;
constexpr double kAutosaveGap = 6;

// From a row's left edge.
constexpr double kFlagX = 14;
constexpr double kRoundX = 36;
constexpr double kTitleX = 50;

/// Saves the running battle into one of the player's slots, or picks a saved one to load.
class PopupGameSlot : public Overlay<SlotOverlayParams> {
public:
    using Overlay::Overlay;

private:
    void create() override {
        const UI::PopupBox panel = UI::showPopupBox(
            app, view(),
            {.headline = loca("setupSavedGames_key"), .layout = UI::PopupLayout::side, .size = {kSetupPanelWidth, 0}});
        const Result<SlotList> slots = app.savedGames.getSaveGames();
        // The panel stays open but without rows when the slots cannot be read.
        if (!slots) return UI::showNotice(stage(), slots.error());

        // Adding one row gap makes up for the last row, which needs none below it; the autosave's
        // extra gap is taken off before dividing. With five slots and a height of 203.5 the pitch
        // is 200 / 5 = 40: rows are 37.5 high, the fifth starts at 160 + 6 = 166 and ends at
        // 203.5.
        const double pitch = (panel.inner.height() + kRowGap - kAutosaveGap) / kAutosaveSlot;
        for (int slot = 1; slot <= kAutosaveSlot; ++slot) {
            const double top = panel.inner.top + (slot - 1) * pitch + (slot == kAutosaveSlot ? kAutosaveGap : 0);
            showRow(panel.layer, {panel.inner.left, top, panel.inner.right, top + pitch - kRowGap}, (*slots)[slot]);
        }
    }

    void showRow(const Group& layer, Rect area, const SaveSlotEntry& entry) {
        const bool isAutosave = entry.slot == kAutosaveSlot;
        // The origin is the middle of the row's left edge, so y = 0 is the centre line for
        // everything in it.
        const Group row =
            layer.newGroup({.at = {area.left, area.center().y}, .name = fmt::format("slot_{}", entry.slot)});
        const Rect face = Rect::around({area.width() / 2, 0}, area.size());
        UI::showRoundedRect(row, {.at = face.center(),
                                  .size = face.size(),
                                  .fillColor = theme::kWell,
                                  .stroke = {theme::kHairline, isAutosave ? theme::kBrass : theme::kEdge}});
        showEntry(row, face, entry);

        const bool saving = params().state == SlotState::save;
        // When saving, an empty slot can be tapped but the autosave cannot; when loading, it is
        // the other way round. A row that returns here gets neither highlight nor handler.
        if (saving ? isAutosave : entry.empty) return;
        UI::lightUpOnHover(row, face);
        // The entry is captured by value, because the list it comes from is gone once create has
        // returned.
        row.onPress([this, saving, entry] { saving ? save(entry.slot) : load(entry); });
    }

    void showEntry(const Group& row, Rect face, const SaveSlotEntry& entry) const {
        const double alpha = entry.empty ? 0.4 : 1;
        row.newImage({.file = theme::kFlagSheet,
                      .frame = theme::flagFrame(entry.nation),
                      .at = {kFlagX, 0},
                      .size = Size{20, 20},
                      .alpha = alpha});
        row.newImage({.file = "assets/hexCounter.png", .at = {kRoundX, 0}, .alpha = alpha});
        if (entry.round) {
            UI::createLabel(row,
                            {.text = std::to_string(*entry.round), .at = {kRoundX, 0}, .width = 14, .fontSize = 8});
        }

        std::string footnote = entry.date;
        // The separator appears only between two parts, so an autosave without a date shows just
        // its label.
        if (entry.slot == kAutosaveSlot) footnote += (footnote.empty() ? "" : " · ") + loca("setupAutosave_key");
        const double width = face.right - kTitleX - theme::kMargin / 2;
        UI::createLabel(row, {.text = loca.table()(entry.title),
                              .at = {kTitleX, footnote.empty() ? 0 : -4.5},
                              .width = width,
                              .align = Align::left,
                              .color = entry.empty ? theme::kFaintText : theme::kText});
        UI::createLabel(row, {.text = footnote,
                              .at = {kTitleX, 6.5},
                              .width = width,
                              .align = Align::left,
                              .font = MAINFONT,
                              .fontSize = theme::kSmallSize,
                              .color = theme::kFaintText});
    }

    void save(int slot) {
        const RunningBattle* battle = below().runningBattle();
        // Without a running battle below there is nothing to save, and the tap has no effect.
        if (battle == nullptr) return;
        // On failure the overlay stays open with loadState untouched, so the player can try
        // another slot.
        if (const auto saved = app.savedGames.saveGameSlot(slot, battle->snapshot(), app.now()); !saved) {
            return stage().showAlert({.title = loca("setupSaveFailed_key"), .message = saved.error()});
        }
        app.playerData.basic.loadState = LoadState::save;
        close(platform::Effect::none, 0);
    }

    void load(const SaveSlotEntry& entry) {
        app.playerData.basic.loadState = LoadState::save;
        // With LoadState::save the active map is a slot number, such as "3"; a restart from the
        // setup menu uses LoadState::data and puts a map name here. Both fields must therefore
        // change together, and before the scene does.
        app.playerData.basic.activeMap = std::to_string(entry.slot);
        app.playerData.choosenNation = entry.nation;
        app.gotoScene(viewLoad);
    }
};

}  // namespace

void defineGameSlots(App& app) {
    define<PopupGameSlot>(app, popupGameSlot);
}

}  // namespace tarkon
