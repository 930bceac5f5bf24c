/*
 * Edits a line of text held as code points, so the caret index counts characters and not UTF-8
 * bytes. One field at a time holds the focus, through the shared s_Focused. While focused, Update
 * applies the frame's keys, then its typed text, and reports at most one change; Show then
 * rebuilds label, placeholder and caret from that state. Text still being composed is displayed
 * but never stored until it arrives as typed text.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<InputField> s_InputField("InputField");

constexpr double kBlinkSeconds = 1;
// Kept free at the right of the label's width, so that a caret behind the last character still has
// room.
constexpr float kCaretMargin = 6;

} // namespace

std::string InputField::GetText() const {
    return EncodeUtf8(m_Text);
}

// The caret goes to 0 before Insert, which writes at the caret and leaves it behind the new text.
void InputField::SetText(std::string_view text, bool notify) {
    const std::u32string before = std::exchange(m_Text, {});
    m_CaretIndex = 0;
    Insert(text);
    Show();
    if (notify && m_Text != before)
        onValueChanged(GetText());
}

void InputField::Focus() {
    if (IsFocused() || !AcceptsInput() || !GetRect())
        return;
    // The former field must blur before s_Focused changes: Blur does nothing for a field without
    // focus, and its EndText has to precede the new BeginText.
    if (s_Focused)
        s_Focused->Blur();
    s_Focused = this;
    const Camera* camera = Canvas::CameraOf(GetObject());
    const auto corners = GetRect()->WorldCorners();
    Input::BeginText(camera ? Rect{camera->WorldToScreenPoint(corners[0]), camera->WorldToScreenPoint(corners[2])}
                            : Rect());
    m_BlinkStart = Time::Game();
    Show();
}

void InputField::Blur() {
    if (!IsFocused())
        return;
    // Cleared before Show, which then hides the caret and slides the text back to its start.
    s_Focused = nullptr;
    Input::EndText();
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Lets Update tell a touch that began on this field from one that began elsewhere and takes
    // the focus away.
    m_PressFrame = Time::FrameCount();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    const auto point = m_Label ? ScreenToLocal(*m_Label->GetRect(), event.position, event.pressCamera) : std::nullopt;
    if (!IsFocused() || !point)
        return;
    const TextLayout& layout = m_Label->Layout();
    m_CaretIndex = 0;
    // Passes a character when the point lies beyond its middle. Between edges at 10 and 20, a
    // click at 16 passes it, as 30 < 32, and one at 14 does not.
    while (m_CaretIndex < m_Text.size() && layout.CaretX(m_CaretIndex) + layout.CaretX(m_CaretIndex + 1) < 2 * point->x)
        ++m_CaretIndex;
}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("label", m_Label);
    fields("placeholder", m_Placeholder);
    fields("caret", m_Caret);
    fields("characterLimit", m_CharacterLimit);
    fields("password", m_IsPassword);
}

void InputField::Awake() {
    // A label without a rectangle is dropped here, because clicks and FollowCaret use the
    // rectangle unchecked.
    if (m_Label && !m_Label->GetRect())
        m_Label = nullptr;
    Show();
}

void InputField::Update() {
    if (!IsFocused())
        return;
    const auto& touch = Input::GetTouch();
    const bool pressedElsewhere = touch && touch->phase == TouchPhase::Began && m_PressFrame != Time::FrameCount();
    if (pressedElsewhere || !AcceptsInput() || IsParked(GetTransform()))
        return Blur();

    const std::u32string before = m_Text;
    // While an input method composes, the keys are its own.
    if (Input::Composition().empty()) {
        for (const Key key : Input::PressedKeys())
            Press(key);
    }
    Insert(Input::TypedText());
    if (m_Text != before || !Input::PressedKeys().empty())
        m_BlinkStart = Time::Game();
    Show();
    if (m_Text != before)
        onValueChanged(GetText());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        // The limit counts code points. With a limit of 3, typing "xyz" between the letters of
        // "ab" gives "axb".
        if (character >= ' ' && character != 0x7F && m_Text.size() < m_CharacterLimit)
            m_Text.insert(m_CaretIndex++, 1, character);
    }
}

// Delete needs no check at the end of the text, where erasing removes nothing. The caret must
// never exceed the length, or erase and insert would throw.
void InputField::Press(Key key) {
    if (key == Key::Backspace && m_CaretIndex > 0)
        m_Text.erase(--m_CaretIndex, 1);
    else if (key == Key::Delete)
        m_Text.erase(m_CaretIndex, 1);
    else if (key == Key::Left && m_CaretIndex > 0)
        --m_CaretIndex;
    else if (key == Key::Right && m_CaretIndex < m_Text.size())
        ++m_CaretIndex;
    else if (key == Key::Home || key == Key::End)
        m_CaretIndex = key == Key::Home ? 0 : m_Text.size();
    else if (key == Key::Enter || key == Key::Escape)
        Blur();
}

void InputField::Show() {
    const std::u32string composition = IsFocused() ? DecodeUtf8(Input::Composition()) : U"";
    // Inserted into a copy, so that an abandoned composition leaves m_Text as it was.
    std::u32string shown = std::u32string(m_Text).insert(m_CaretIndex, composition);
    if (m_IsPassword)
        std::ranges::fill(shown, U'•');
    if (m_Placeholder)
        m_Placeholder->SetActive(shown.empty());
    if (m_Caret)
        m_Caret->GetObject().SetActive(IsFocused() && std::fmod(Time::Game() - m_BlinkStart, kBlinkSeconds) < 0.55);
    if (!m_Label)
        return;
    // What the player types is never read as markup.
    m_Label->SetFormat({.size = m_Label->GetFormat().size,
                        .alignment = Alignment::Left,
                        .overflow = TextOverflow::Spill,
                        .wrap = false,
                        .markup = false});
    m_Label->SetText(EncodeUtf8(shown));
    // The caret stands behind the composition; without focus, index 0 brings the start of the text
    // into view.
    FollowCaret(IsFocused() ? m_CaretIndex + composition.size() : 0);
}

// Slides the label within its window no further than keeps the caret in sight.
void InputField::FollowCaret(size_t caret) {
    RectTransform& label = *m_Label->GetRect();
    const float caretX = m_Label->Layout().CaretX(caret), fromStart = caretX - label.LocalRect().min.x;
    const float room = label.Size().x - kCaretMargin;
    // Limits the slide so that no gap opens at the right after text is deleted.
    float slide = std::min(-label.AnchoredPosition().x, m_Label->Layout().PreferredWidth() - room);
    // With room 200, text 500 wide and no slide yet, a caret at 350 needs a slide of 150. Moving
    // it back to 100 reduces the slide to 100, just enough to show it.
    slide = std::max({std::min(slide, fromStart), fromStart - room, 0.f});
    label.SetAnchoredPosition({-slide, label.AnchoredPosition().y});
    if (m_Caret)
        m_Caret->SetLocalPosition({caretX, m_Caret->LocalPosition().y, 0});
}

} // namespace spire
