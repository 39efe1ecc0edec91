/*
 * Turns raw events into input that holds still for a whole frame. The `InputFeed` functions append
 * to a queue in the shared `state`; `BeginFrame` clears last frame's changes, then applies events
 * in order until one has to wait, and that one and those behind it stay for the next frame. The
 * left button becomes a touch, and the touch with finger id 0 drives the mouse position and
 * `Mouse0`. A press that begins in a reserved area goes to `reserved` instead. The `Input` queries
 * read the result, so the feed must come before `BeginFrame` and the queries after it.
 */
#include "platform/input/input.h"

#include <fmt/format.h>

#include <bitset>
#include <unordered_map>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

constexpr std::size_t KEY_COUNT = LARGEST_ENUM_VALUE<KeyCode> + 1;
// Fingers are fed as numbers from 0 up, so the mouse's source can't clash with one.
constexpr std::int64_t MOUSE_FINGER = -1;
// Key axes move by 3 a second, so 0 to 1 takes a third of a second. 25 pixels of mouse motion read
// as 2.5.
constexpr float AXIS_SPEED = 3, MOUSE_SCALE = 0.1f;

struct Happening {
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, MouseMove, Scroll, ReleaseAll };

    Kind kind;
    /// The finger or the key.
    std::int64_t which = 0;
    // A scroll has no field of its own: its notches travel in `motion.y`.
    Vector2 position, motion;
};

using Keys = std::bitset<KEY_COUNT>;

// A negative code turns into a huge `std::size_t`, so it fails the range check like one past the
// end.
bool Has(const Keys& keys, KeyCode key) { return std::size_t(key) < KEY_COUNT && keys[std::size_t(key)]; }

class InputState {
public:
    std::vector<Happening> queue;
    // Text doesn't wait in `queue`: whatever came since the last frame shows in the next, even
    // when key events are held back.
    std::string queuedText, text;

    std::vector<Touch> touches;
    // A key that goes down and up between two frames is in both `pressed` and `released`, and not
    // in `held`.
    Keys held, pressed, released;
    Vector2 mousePosition, mouseMotion, smoothedKeyAxes;
    float scroll = 0;
    /// A real mouse has moved since the first finger last touched.
    bool mouseInUse = false;

    std::vector<Rect> reservedAreas;
    ReservedPointer reserved;

    void BeginFrame() {
        ForgetLastFrame();
        std::size_t taken = 0;
        while (taken < queue.size() && Apply(queue[taken])) ++taken;
        // Order matters more than promptness: nothing behind a waiting event may overtake it.
        queue.erase(queue.begin(), queue.begin() + taken);
        // A real mouse that hovers over a reserved area shows there without being held. The
        // position is set afresh each frame, since `ForgetLastFrame` drops it unless the pointer
        // is held.
        if (!reserved.position && mouseInUse && touches.empty() && IsReserved(mousePosition)) {
            reserved.position = mousePosition;
        }

        const Vector2 target = KeyAxes();
        for (const int i : {0, 1}) {
            float& axis = smoothedKeyAxes[i];
            // A reversal starts from 0 rather than easing back through it: at 0.6 with target -1,
            // a frame of 1/60 s gives -0.05. With target 0 the product is 0, so 0.6 eases to 0.55.
            axis = MoveTowards(axis * target[i] < 0 ? 0 : axis, target[i], AXIS_SPEED * Time::RealDelta());
        }
    }

    Vector2 KeyAxes() const {
        using enum KeyCode;
        // Opposite keys cancel out to 0.
        const auto either = [this](KeyCode a, KeyCode b) { return float(Has(held, a) || Has(held, b)); };
        return {either(RightArrow, D) - either(LeftArrow, A), either(UpArrow, W) - either(DownArrow, S)};
    }

private:
    void ForgetLastFrame() {
        // In one pass, so that a frame's cost stays linear in its touches.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < touches.size(); ++i) {
            if (touches[i].IsOver()) {
                // The id is given back a frame after the lift, so a finished touch still owns its
                // id while it is listed.
                fingerInUse[touches[i].fingerId] = false;
                lowestFreeFinger = std::min(lowestFreeFinger, std::size_t(touches[i].fingerId));
                continue;
            }
            // `kept` never passes `i`, so no touch is overwritten before it has been read.
            touches[kept] = touches[i];
            touches[kept].phase = TouchPhase::Stationary;
            touches[kept].delta = {};
            sources[kept++] = sources[i];
        }
        // Places shift only when a touch has gone; otherwise `indexOfSource` still holds.
        if (kept < touches.size()) {
            touches.resize(kept);
            sources.resize(kept);
            indexOfSource.clear();
            for (std::size_t i = 0; i < kept; ++i) indexOfSource[sources[i]] = i;
        }
        pressed = released = {};
        mouseMotion = {};
        scroll = reserved.scroll = 0;
        // The position outlives the release by the rest of that frame, so a reader sees where the
        // pointer let go.
        if (!reserved.held) reserved.position.reset();
        reservedChanged = false;
        text = queuedText;
        queuedText.clear();
    }

    /// False when it has to wait for the next frame, or a quick tap would never be seen to begin.
    bool Apply(const Happening& event) {
        using enum Happening::Kind;
        // Used for key events alone; in a touch event `which` is a finger.
        const bool isLeftButton = event.which == int(KeyCode::Mouse0);
        switch (event.kind) {
            case TouchDown: return Press(event.which, event.position);
            case TouchMove: Move(event.which, event.position); return true;
            case TouchUp: return Lift(event.which, event.position, TouchPhase::Ended);
            case KeyDown:
                if (isLeftButton) return Press(MOUSE_FINGER, mousePosition);
                // Codes above `Mouse0` are swallowed over a reserved area. Their release isn't, so
                // a button pressed outside and let go inside doesn't stay held.
                return (event.which > int(KeyCode::Mouse0) && IsReserved(mousePosition)) || SetKey(event.which, true);
            case KeyUp:
                return isLeftButton ? Lift(MOUSE_FINGER, mousePosition, TouchPhase::Ended) : SetKey(event.which, false);
            case MouseMove:
                mousePosition = event.position;
                mouseMotion += event.motion;
                mouseInUse = true;
                // Carries the touch that the left button holds, if there is one.
                Move(MOUSE_FINGER, event.position);
                return true;
            case Scroll: (IsReserved(mousePosition) ? reserved.scroll : scroll) += event.motion.y; return true;
            // May take two frames: a touch that began in this one refuses to lift, and the event
            // is tried again. Keys stay held until every touch has been cancelled.
            case ReleaseAll:
                reserved = {};
                for (std::size_t i = 0; i < touches.size(); ++i) {
                    if (!Lift(sources[i], touches[i].position, TouchPhase::Canceled)) return false;
                }
                released |= std::exchange(held, {});
                return true;
        }
        return true;
    }

    bool SetKey(std::size_t key, bool down) {
        // Repeated downs of a held key end here, so they don't count as new presses.
        if (key == 0 || key >= KEY_COUNT || held[key] == down) return true;
        held[key] = down;
        (down ? pressed : released)[key] = true;
        return true;
    }

    // The pointer is into `touches`, so it is good only until a touch is added or removed.
    Touch* Find(std::int64_t source) {
        const auto found = indexOfSource.find(source);
        return found == indexOfSource.end() ? nullptr : &touches[found->second];
    }

    /// The lowest finger id that no touch has.
    int TakeFingerId() {
        while (lowestFreeFinger < fingerInUse.size() && fingerInUse[lowestFreeFinger]) ++lowestFreeFinger;
        if (lowestFreeFinger == fingerInUse.size()) fingerInUse.push_back(false);
        fingerInUse[lowestFreeFinger] = true;
        // With 0, 1 and 2 taken, lifting 1 makes it the lowest free id. The next press takes 1 and
        // leaves 2 here, which the loop above then steps over.
        return int(lowestFreeFinger++);
    }

    bool IsReserved(Vector2 position) const {
        return std::ranges::any_of(reservedAreas, [&](const Rect& area) { return area.Contains(position); });
    }

    // `reservedSource` keeps its old value after a release, so it counts only together with
    // `held`.
    bool HoldsReserved(std::int64_t source) const { return reserved.held && source == reservedSource; }

    /// Like a touch, it changes at most once a frame.
    bool SetReserved(std::int64_t source, Vector2 position, bool down) {
        if (std::exchange(reservedChanged, true)) return false;
        reservedSource = source;
        reserved.position = position;
        reserved.held = down;
        return true;
    }

    bool Press(std::int64_t source, Vector2 position) {
        // A second press of a source that is down is dropped. If it lifted in this frame, the
        // press waits until the old touch is forgotten.
        if (const Touch* known = Find(source)) return !known->IsOver();
        // While one pointer holds a reserved area, further presses in one are swallowed.
        if (IsReserved(position)) return reserved.held || SetReserved(source, position, true);
        const int id = TakeFingerId();
        indexOfSource[source] = touches.size();
        touches.push_back({id, TouchPhase::Began, position});
        sources.push_back(source);
        if (id != 0) return true;
        mousePosition = position;
        // A real finger ends the mouse's turn until the mouse moves again.
        mouseInUse = source == MOUSE_FINGER;
        return SetKey(int(KeyCode::Mouse0), true);
    }

    void Move(std::int64_t source, Vector2 position) {
        // The pointer is followed even after it leaves the area where it was pressed.
        if (HoldsReserved(source)) reserved.position = position;
        Touch* touch = Find(source);
        if (!touch || touch->IsOver() || touch->position == position) return;
        const Vector2 motion = position - std::exchange(touch->position, position);
        touch->delta += motion;
        // A touch that moves in its first frame stays `Began`, though its `delta` grows.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        // The mouse's own motion was already added in `Apply`; adding it here would count it
        // twice.
        if (touch->fingerId != 0 || source == MOUSE_FINGER) return;
        mousePosition = position;
        mouseMotion += motion;
    }

    bool Lift(std::int64_t source, Vector2 position, TouchPhase phase) {
        if (HoldsReserved(source)) return SetReserved(source, position, false);
        Touch* touch = Find(source);
        if (!touch || touch->IsOver()) return true;
        // A tap whose down and up arrive together shows `Began` in one frame and `Ended` in the
        // next, with `Mouse0` pressed and released to match.
        if (touch->phase == TouchPhase::Began) return false;
        // Comes before the phase is set, because `Move` ignores a touch that is over.
        Move(source, position);
        touch->phase = phase;
        return touch->fingerId != 0 || SetKey(int(KeyCode::Mouse0), false);
    }

    /// Beside `touches`: what the feed calls each.
    std::vector<std::int64_t> sources;
    std::unordered_map<std::int64_t, std::size_t> indexOfSource;
    /// By finger id; below `lowestFreeFinger`, every id is taken.
    std::vector<bool> fingerInUse;
    std::size_t lowestFreeFinger = 0;
    std::int64_t reservedSource = 0;
    bool reservedChanged = false;
};

EngineLocal<InputState> state;

// The caller picks raw or smoothed keys; the mouse axes are the same for both.
float ReadAxis(std::string_view name, Vector2 keyAxes) {
    if (name == "Horizontal") return keyAxes.x;
    if (name == "Vertical") return keyAxes.y;
    if (name == "Mouse X") return state->mouseMotion.x * MOUSE_SCALE;
    if (name == "Mouse Y") return state->mouseMotion.y * MOUSE_SCALE;
    if (name == "Mouse ScrollWheel") return state->scroll * MOUSE_SCALE;
    throw NotFound(fmt::format("There is no input axis {}", QuoteName(name)));
}

void Queue(Happening::Kind kind, std::int64_t which = 0, Vector2 position = {}, Vector2 motion = {}) {
    state->queue.push_back({kind, which, position, motion});
}

}  // namespace

std::span<const Touch> Input::Touches() { return state->touches; }
bool Input::IsHeld(KeyCode key) { return Has(state->held, key); }
bool Input::WasPressed(KeyCode key) { return Has(state->pressed, key); }
bool Input::WasReleased(KeyCode key) { return Has(state->released, key); }
bool Input::IsAnyKeyHeld() { return state->held.any(); }
Vector2 Input::MousePosition() { return state->mousePosition; }
float Input::RawAxis(std::string_view name) { return ReadAxis(name, state->KeyAxes()); }
float Input::Axis(std::string_view name) { return ReadAxis(name, state->smoothedKeyAxes); }
std::string_view Input::TypedText() { return state->text; }
// Replaces the earlier areas. A pointer already down stays where its press put it, as only
// presses, hovering and the wheel look at the areas.
void Input::Reserve(std::span<const Rect> areas) { state->reservedAreas.assign(areas.begin(), areas.end()); }
const ReservedPointer& Input::Reserved() { return state->reserved; }

// Finger id 0 counts through the frame in which it lifts. A mouse over a reserved area points at
// nothing in the game.
bool Input::IsMousePointing() {
    return std::ranges::count(state->touches, 0, &Touch::fingerId) > 0 ||
           (state->mouseInUse && !state->reserved.position);
}

void InputFeed::TouchDown(std::int64_t finger, Vector2 position) {
    Queue(Happening::Kind::TouchDown, finger, position);
}
void InputFeed::TouchMove(std::int64_t finger, Vector2 position) {
    Queue(Happening::Kind::TouchMove, finger, position);
}
void InputFeed::TouchUp(std::int64_t finger, Vector2 position) { Queue(Happening::Kind::TouchUp, finger, position); }
void InputFeed::Key(KeyCode key, bool down) {
    Queue(down ? Happening::Kind::KeyDown : Happening::Kind::KeyUp, int(key));
}
void InputFeed::MouseMove(Vector2 position, Vector2 motion) { Queue(Happening::Kind::MouseMove, 0, position, motion); }
void InputFeed::Scroll(float notches) { Queue(Happening::Kind::Scroll, 0, {}, {0, notches}); }
void InputFeed::Text(std::string_view text) { state->queuedText += text; }
void InputFeed::ReleaseAll() { Queue(Happening::Kind::ReleaseAll); }
void InputFeed::BeginFrame() { state->BeginFrame(); }

}  // namespace Platform
