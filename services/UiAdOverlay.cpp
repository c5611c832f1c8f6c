/*
 * Builds the ad canvas once, hidden, and afterwards only fills it and switches its parts on and
 * off. Show can be called again and again with a fresh AdScreen: Present sets what depends on the
 * placement, while Show refreshes the status line, progress and close button each time. The close
 * button runs the action stored by the latest Show, and Hide drops that action. The banner strip
 * hangs on the same canvas beside the card's screen, so the two are shown independently. Widgets
 * are reached through refs that are checked for null before use, so a call does nothing to a
 * widget that is gone.
 */
#include "services/UiAdOverlay.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"

namespace Theme = qe::UiTheme;
using qe::UiFactory;

namespace {

// The house ads advertise the game's own modes.
struct Creative {
    const char* headline;
    const char* body;
    // The card's gradient: Present copies top into the image's color and bottom into its
    // gradientBottom.
    qe::Color top, bottom;
};

// The position in this table decides which placement gets which ad, so adding, removing or
// reordering rows reshuffles the pairing.
constexpr Creative kCreatives[] = {
    {"BOSS CHALLENGE", "Three difficulties, daily tickets and a golem that hits hard.",
     qe::Color::FromBytes(231, 92, 64), qe::Color::FromBytes(120, 30, 60)},
    {"ARENA SEASON", "Race AI rivals through seven arenas and climb for season rewards.",
     qe::Color::FromBytes(72, 168, 240), qe::Color::FromBytes(36, 54, 150)},
    {"LUCKY SPIN", "A free spin waits on the world map every day. Gems, gold, boosters!",
     qe::Color::FromBytes(250, 196, 64), qe::Color::FromBytes(196, 84, 24)},
    {"TIME CHALLENGE", "Beat your best time on every level and earn gold for each record.",
     qe::Color::FromBytes(120, 214, 120), qe::Color::FromBytes(30, 110, 80)},
};

// The same placement gets the same ad throughout a run, because the row is the name's hash modulo
// the table size: with four rows, a hash of 10 gives row 2, LUCKY SPIN. The standard does not fix
// std::hash values, so another library may pair them differently.
const Creative& CreativeFor(const std::string& placement) {
    return kCreatives[std::hash<std::string>{}(placement) % std::size(kCreatives)];
}

// Rounds up, so the countdown never reads 0 while time is left: 4.2 gives "5" and 0.1 still gives
// "1".
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

}  // namespace

// The constructor is private, which std::make_shared could not reach, hence the plain new. The
// widgets are built before a caller gets the pointer.
std::shared_ptr<UiAdOverlay> UiAdOverlay::Create(qe::World& world) {
    std::shared_ptr<UiAdOverlay> overlay(new UiAdOverlay());
    overlay->Build(world);
    return overlay;
}

// The button belongs to the world and can still exist at this point. Its listener refers to this
// object, so it has to come off or a later click would call into a destroyed overlay.
UiAdOverlay::~UiAdOverlay() {
    if (qe::UiButton* close = _close.Get()) close->onClick.Remove(this, &UiAdOverlay::OnCloseClicked);
}

void UiAdOverlay::Build(qe::World& world) {
    qe::SceneObject& root = UiFactory::Canvas(world, "AdOverlay", kSortingOrder).Owner();
    root.KeepAcrossLoads();
    _root = &root;
    qe::SceneObject& screen = UiFactory::Element(root, "AdScreen", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    screen.Get<qe::UiRect>()->FillParent();
    _screen = &screen;
    // Covers the area around the card as well, so taps beside it do not reach the game. An alpha
    // of 235 out of 255 leaves the game about 8% visible.
    UiFactory::Blocker(screen, qe::Color::FromBytes(4, 3, 12, 235));
    BuildCard(screen);
    BuildBanner(root);
    // Starts switched off, in step with _shown being false, so the first Show goes through
    // Present.
    screen.SetLive(false);
}

// Lays out the card with empty texts, which Present and Show fill in. Refs are kept just for the
// parts that change later; the "AD" badge stays as built and needs none.
void UiAdOverlay::BuildCard(qe::SceneObject& screen) {
    qe::UiImage& card = UiFactory::Panel(screen, "Card", {0.5f, 0.5f}, {0, 0}, {1560, 860});
    card.cornerRadius = 48;
    _card = &card;
    qe::SceneObject& body = card.Owner();
    qe::UiText& badge = UiFactory::Label(body, "AdBadge", "AD", Theme::kCaption, {0, 1}, {40, -30}, {90, 50});
    badge.weight = qe::FontWeight::Bold;
    badge.color = qe::Color::White().WithAlpha(0.8f);

    qe::UiText& headline =
        UiFactory::Label(body, "Headline", "", Theme::kDisplay * 0.7f, {0.5f, 0.5f}, {0, 150}, {1400, 150});
    headline.weight = qe::FontWeight::Bold;
    headline.outlineColor = Theme::kTextRim;
    headline.outlineWidth = 6;
    _headline = &headline;
    qe::UiText& text = UiFactory::Label(body, "Body", "", Theme::kHeading, {0.5f, 0.5f}, {0, -10}, {1300, 140});
    text.wrap = true;
    text.shadowColor = Theme::kShadow;
    _body = &text;

    qe::UiImage& track = UiFactory::Panel(body, "ProgressTrack", {0.5f, 0}, {0, 150}, {1100, 40});
    track.cornerRadius = 20;
    track.shadowColor = qe::Color::Clear();
    // Keeps the track's object rather than its image, so switching it off takes the bar inside it
    // along.
    _progressTrack = &track.Owner();
    // Smaller than the 1100 x 40 track, which leaves a rim of 8 units at each end and 7 above and
    // below.
    qe::SceneObject& fillObject = UiFactory::Element(track.Owner(), "Progress", {0.5f, 0.5f}, {0, 0}, {1084, 26});
    qe::UiImage& fill = fillObject.Add<qe::UiImage>();
    fill.color = Theme::kPrimary.top;
    fill.gradientBottom = Theme::kPrimary.bottom;
    fill.cornerRadius = 13;
    // In this mode the bar keeps its size and Show moves only fillFraction.
    fill.mode = qe::UiImage::Mode::Filled;
    fill.fillMode = qe::FillMode::Horizontal;
    _progress = &fill;

    qe::UiText& status = UiFactory::Label(body, "Status", "", Theme::kBody, {0.5f, 0}, {0, 60}, {1100, 60});
    status.color = qe::Color::White().WithAlpha(0.9f);
    _status = &status;

    qe::UiButton& close =
        UiFactory::IconButton(body, "ButtonClose", qe::UiIcon::Shape::Close, {1, 1}, {-40, -40}, 110, Theme::kDanger);
    // Paired with the Remove in the destructor; both must name the same object and method.
    close.onClick.Add(this, &UiAdOverlay::OnCloseClicked);
    _close = &close;
}

// Parented to the root and not to the ad screen, so the strip can be visible while the screen is
// off.
void UiAdOverlay::BuildBanner(qe::SceneObject& root) {
    qe::UiImage& strip = UiFactory::Panel(root, "AdBanner", {0.5f, 1}, {0, -8}, {1280, 120});
    strip.cornerRadius = 20;
    strip.color = qe::Color::FromBytes(255, 236, 170);
    strip.gradientBottom = qe::Color::FromBytes(250, 190, 80);
    qe::UiText& line = UiFactory::Label(strip.Owner(), "Text", "QUORREL  -  A new boss challenge every day!",
                                        Theme::kBody, {0, 0.5f}, {110, 0}, {1140, 100});
    line.color = Theme::kInk;
    line.weight = qe::FontWeight::Bold;
    qe::UiText& badge = UiFactory::Label(strip.Owner(), "AdBadge", "AD", Theme::kCaption, {0, 0.5f}, {24, 0}, {70, 50});
    badge.color = Theme::kInk.WithAlpha(0.7f);
    _banner = &strip.Owner();
    strip.Owner().SetLive(false);
}

void UiAdOverlay::Show(const AdScreen& screen, const std::function<void()>& close) {
    // Replaced on every call, even when the same ad stays up, so a click runs the newest action.
    _closeAction = close;
    // Skipped while the same placement stays up, so repeated countdown updates do not set the card
    // again.
    if (!_shown || screen.placement != _shownPlacement) Present(screen);
    const bool rewarded = screen.kind == AdScreen::Kind::Rewarded;
    // A length of zero counts as finished and fills the bar instead of dividing by zero. Time past
    // the end is capped: 12 of 10 seconds gives 1, not 1.2.
    if (qe::UiImage* progress = _progress.Get())
        progress->fillFraction = screen.length > 0 ? std::min(1.0f, screen.elapsed / screen.length) : 1.0f;
    // A rewarded ad switches its text on watchedToEnd, the others on closable, and those show no
    // text once they can be closed.
    if (qe::UiText* status = _status.Get()) {
        if (rewarded)
            status->text = screen.watchedToEnd ? "Reward earned! Close to collect it."
                                               : "Reward in " + Seconds(screen.SecondsLeft()) + " s";
        else
            status->text = screen.closable ? "" : "You can close this in " + Seconds(screen.SecondsLeft()) + " s";
    }
    // Set in both directions on each call, so a button left on by one ad goes off again for the
    // next that cannot be closed yet.
    if (qe::UiButton* button = _close.Get()) button->Owner().SetLive(screen.closable);
}

void UiAdOverlay::Present(const AdScreen& screen) {
    const Creative& creative = CreativeFor(screen.placement);
    _shown = true;
    _shownPlacement = screen.placement;
    if (qe::UiImage* card = _card.Get()) {
        card->color = creative.top;
        card->gradientBottom = creative.bottom;
    }
    if (qe::UiText* headline = _headline.Get()) headline->text = creative.headline;
    if (qe::UiText* body = _body.Get()) body->text = creative.body;
    if (qe::SceneObject* track = _progressTrack.Get()) track->SetLive(screen.kind == AdScreen::Kind::Rewarded);
    if (qe::SceneObject* s = _screen.Get()) s->SetLive(true);
}

// Clearing _shown makes the next Show call Present even for the same placement, and Present is
// what switches the screen back on.
void UiAdOverlay::Hide() {
    _shown = false;
    // Also releases whatever the action captured.
    _closeAction = nullptr;
    if (qe::SceneObject* s = _screen.Get()) s->SetLive(false);
}

void UiAdOverlay::ShowBannerStrip() {
    if (qe::SceneObject* banner = _banner.Get()) banner->SetLive(true);
}

void UiAdOverlay::HideBannerStrip() {
    if (qe::SceneObject* banner = _banner.Get()) banner->SetLive(false);
}

// Hides nothing itself; that is left to the action. With no action stored, the click does nothing.
void UiAdOverlay::OnCloseClicked() {
    // A copy: closing hides the overlay, which drops the stored action.
    if (auto close = _closeAction) close();
}
