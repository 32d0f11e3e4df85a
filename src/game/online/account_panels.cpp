/*
 * Builds the side panels in which a player links a mail address to the account, logs in with one
 * or removes it. Each panel is a Form, which gives out space from the top down by moving
 * free_.top, so the order of calls is the order on screen. ID opens a panel by clearing its
 * container and filling a new Form. Linking, login and unlinking all pass through requestCode and
 * checkCodeID, and then come back to openWelcomeID, which looks up the linked address afresh.
 */
#include "game/online/account_panels.hpp"

#include <algorithm>

#include "base/email_address.hpp"
#include "game/app/screen.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/tooltip.hpp"
#include "platform/widgets.hpp"

namespace tarkon {
namespace {

constexpr double kLeftFree = 170;  ///< For the logo of the settings; the panel takes the rest, leaving no gap.
constexpr double kGap = 9;
constexpr double kRowHeight = 24;
constexpr double kButtonWidth = 125;
constexpr double kSendWidth = 80;
constexpr int kLongestAddress = 250;
constexpr int kCodeLength = 6;

/// "123456" as the mail writes it: "123 456".
std::string groupedCode(std::string digits) {
    // The blank goes after the third digit, or at the end of a shorter input, because insert
    // throws beyond the string's end: "12" becomes "12 ".
    return digits.insert(std::min<std::size_t>(digits.size(), kCodeLength / 2), " ");
}

/// A side panel that is filled from top to bottom.
class Form {
public:
    Form(App& app, const Group& container, const char* headline, double blockScreen)
        : app_(app),
          box_(UI::showPopupBox(app, container,
                                {.headline = headline,
                                 .layout = UI::PopupLayout::side,
                                 .size = {app.stage.width() - kLeftFree, 0},
                                 .blockScreen = blockScreen})),
          free_(box_.inner.grown(-theme::kMargin)) {}

    void title(std::string_view key) {
        add({.text = app_.loca(key), .font = HEADLINEFONT, .fontSize = 12, .color = theme::kHeadline});
    }

    void text(std::string_view key) { add({.text = app_.loca(key), .fontSize = theme::kLabelSize}); }

    void address(const std::string& mail) {
        const Rect row = takeRow();
        UI::showRoundedRect(box_.layer, {.text = mail,
                                         .at = row.center(),
                                         .size = row.size(),
                                         .textColor = theme::kHeadline,
                                         .textFont = HEADLINEFONT});
    }

    void rule() {
        UI::createLine(box_.layer, {free_.left, free_.top}, {free_.right, free_.top});
        free_.top += kGap;
    }

    /// Empty until there is something to complain of.
    Text errorLine() {
        // The place is reserved while the text is still empty, so a later complaint does not run
        // into what follows. It takes 13.5 from the column.
        const Point at{free_.left, free_.top};
        free_.top += 1.5 * kGap;
        return UI::createLabel(box_.layer, {.at = at,
                                            .width = free_.width(),
                                            .align = Align::left,
                                            .fontSize = 8,
                                            .color = theme::kWorse,
                                            .name = "mailError"});
    }

    void button(std::string_view key, const char* face, UI::Action onTap) {
        // Uses up a whole row, although the button fills only the left 125 of it.
        Rect row = takeRow();
        row.right = row.left + kButtonWidth;
        showButton(row, key, face, std::move(onTap));
    }

    /// Leaves room for `sendButton` at its right.
    platform::TextField field(platform::InputType inputType, int maxLength, const char* name) {
        Rect row = takeRow();
        row.right -= kSendWidth + theme::kMargin;
        return platform::newTextField(
            box_.layer,
            {.at = row.center(), .size = row.size(), .inputType = inputType, .maxLength = maxLength, .name = name});
    }

    // Takes no row of its own: it sits at the height of the field, at the right edge, in the room
    // that `field` left free.
    void sendButton(const platform::TextField& field, UI::Action onTap) const {
        const Rect row = Rect::around({free_.right - kSendWidth / 2, field.y()}, {kSendWidth, kRowHeight});
        showButton(row, "mail.send", theme::kGreenButton, std::move(onTap));
    }

private:
    void add(UI::ParagraphOptions paragraph) {
        paragraph.at = {free_.left, free_.top};
        paragraph.width = free_.width();
        // The height of a paragraph depends on how its text wraps, so the column goes on from the
        // lower edge it really got.
        free_.top = UI::createParagraph(box_.layer, paragraph).bounds().bottom + kGap;
    }

    // Gives out the next full-width row and moves on past it. With the top at 40, the row ends at
    // 64 and the next thing begins at 73.
    Rect takeRow() {
        const Rect row{free_.left, free_.top, free_.right, free_.top + kRowHeight};
        free_.top = row.bottom + kGap;
        return row;
    }

    void showButton(Rect area, std::string_view key, const char* face, UI::Action onTap) const {
        UI::createButton(box_.layer, {.text = app_.loca(key),
                                      .at = area.center(),
                                      .size = area.size(),
                                      .buttonImage = face,
                                      .onTap = std::move(onTap)});
    }

    App& app_;
    UI::PopupBox box_;
    // What is left of the panel inside its margin. Only the top moves; left and right stay and
    // give each row its width.
    Rect free_;
};

/// The panels of the Tarkon ID, one at a time. It is a handle: listeners keep a copy.
///
///     welcome -> unlink ---------.
///     register <-> login -> code -> welcome, or the intro screen after a login
class ID {
public:
    // The container is made once and its handle is copied along, so a panel opened from a listener
    // replaces the one before. The scene is held by reference and must outlive the listeners.
    explicit ID(GameScene& scene) : scene_(scene), app_(scene.app), container_(scene.view().newGroup()) {}

    // Called again after a code check, so the session's address at that moment decides between
    // this panel and registration.
    void openWelcomeID() const {
        if (linkedAddress().empty()) return openRegisterID();
        Form form = open("Tarkon ID - Welcome", 0);
        form.text("mail.connect_with");
        form.address(linkedAddress());
        form.text("mail.connect_3");
        // Captures a copy of the handle and not `this`: the ID that opened the first panel is a
        // temporary and is gone when the button is tapped.
        form.button("mail.delete", theme::kGreyButton, [*this] { openDeleteID(); });
    }

private:
    [[nodiscard]] std::string linkedAddress() const { return app_.session.USERMAIL.value_or(""); }

    [[nodiscard]] Form open(const char* headline = "Tarkon ID", double blockScreen = BlockContext::kUnseen) const {
        container_.clear();
        return {app_, container_, headline, blockScreen};
    }

    void openRegisterID() const {
        Form form = open("Tarkon ID - Regist");
        form.title("mail.register_1");
        form.text("mail.connect_5");
        askForAddress(form, api::SecureTyp::link);
        form.rule();
        form.text("mail.connect_4");
        form.button("mail.login", theme::kBrownButton, [*this] { openLoginID(); });
    }

    void openLoginID() const {
        Form form = open();
        form.title("mail.login_account");
        form.text("mail.register_3");
        askForAddress(form, api::SecureTyp::login);
        // Registration is offered only to a player without a linked address.
        if (!linkedAddress().empty()) return;
        form.rule();
        form.text("mail.register_2");
        form.button("mail.register", theme::kBrownButton, [*this] { openRegisterID(); });
    }

    void openDeleteID() const {
        Form form = open();
        form.title("mail.delete_connection");
        form.text("mail.connect_1");
        form.address(linkedAddress());
        form.text("mail.connect_2");
        form.button("mail.delete", theme::kRedButton,
                    [*this] { requestCode(linkedAddress(), api::SecureTyp::unlink); });
    }

    void openCodeCheckID(const std::string& mail) const {
        Form form = open();
        form.title("mail.verify");
        form.text("mail.verify_1");
        const platform::TextField field = form.field(platform::InputType::number, kCodeLength, "codeField");
        form.sendButton(field, [*this, mail, field] { checkCodeID(mail, field.text()); });
    }

    void askForAddress(Form& form, api::SecureTyp typ) const {
        // The field takes its row first; errorLine runs later, in the capture list, and so puts
        // the complaint right below the field.
        const platform::TextField field = form.field(platform::InputType::email, kLongestAddress, "mailField");
        form.sendButton(field, [*this, typ, field, errorLine = form.errorLine()] {
            app_.stage.closeKeyboard();
            const Result<> valid = validateEmail(field.text());
            // A valid address clears an earlier complaint; an invalid one is refused here and
            // nothing is sent.
            errorLine.setText(valid ? "" : valid.error());
            if (valid) requestCode(field.text(), typ);
        });
    }

    void requestCode(const std::string& mail, api::SecureTyp typ) const {
        const auto onAnswer = [*this, mail](const api::SecureCodeAnswer& answer) {
            // The current panel stays as it is, so another address can be entered.
            if (answer.addressInUse) return UI::showNotice(app_.stage, app_.loca("mail.address_in_use"));
            openCodeCheckID(mail);
        };
        app_.skyHelper.getVerificationToken(mail, typ,
                                            {.scene = &scene_, .onAnswer = onAnswer, .spinner = Spinner::plain});
    }

    void checkCodeID(const std::string& mail, const std::string& digits) const {
        const auto onFailure = [*this](const api::Error& error) {
            // Backend gives kUnreadable to a request that got no response, so only another status
            // is shown as a refused code.
            const bool answered = error.status != api::status::kUnreadable;
            UI::showNotice(app_.stage, answered ? app_.loca("mail.code_refused") : failureText(app_.loca, error));
            openWelcomeID();
        };
        app_.stage.closeKeyboard();
        app_.skyHelper.verifyAccount(mail, groupedCode(digits),
                                     {.scene = &scene_,
                                      .onAnswer = [*this](const api::VerifyAnswer&) { openWelcomeID(); },
                                      .onFailure = onFailure,
                                      .spinner = Spinner::plain});
    }

    GameScene& scene_;
    App& app_;
    Group container_;
};

}  // namespace

void openWelcomeID(GameScene& scene) {
    ID(scene).openWelcomeID();
}

}  // namespace tarkon
