/*
 * Keeps the drawing surface and the stack of modal views for a view tree. PushModal hides the
 * views that StepAsideFor names and remembers them with the entry; PopModal shows them again.
 */
#include "tui/root_group.h"

#include <algorithm>

namespace tui {

TRootGroup::TRootGroup(const TRect& bounds, ScreenMode mode)
    : TGroup(bounds), Buffer(bounds.Width(), bounds.Height()), ModeInUse(mode) {}

TRootGroup::~TRootGroup() = default;

const TPalette* TRootGroup::GetPalette() const {
    return &ApplicationPalette(ModeInUse);
}

void TRootGroup::SetScreenMode(ScreenMode mode) {
    ModeInUse = mode;
    Redraw();
}

void TRootGroup::Redraw() {
    Buffer.Dirty = true;
    DrawView();
}

void TRootGroup::ReleaseDraws() {
    // Holds nest: after two holds the first release only counts down and the second redraws. A
    // release without a hold does nothing.
    if (DrawsHeld > 0 && --DrawsHeld == 0) Redraw();
}

TView* TRootGroup::TopView() const {
    return ModalViews.empty() ? const_cast<TRootGroup*>(this) : ModalViews.back().View;
}

void TRootGroup::PushModal(TView* view) {
    TModal modal{view, StepAsideFor(view)};
    for (TView* v : modal.SteppedAside) v->Hide();
    ModalViews.push_back(std::move(modal));
}

void TRootGroup::PopModal(TView* view) {
    // The search starts at the innermost entry, so a view pushed twice loses its latest one first.
    auto it = std::find_if(ModalViews.rbegin(), ModalViews.rend(),
                           [view](const TModal& m) { return m.View == view; });
    if (it == ModalViews.rend()) return;
    std::vector<TView*> aside = std::move(it->SteppedAside);
    ModalViews.erase(std::next(it).base());
    for (TView* v : aside) {
        if (IndexOf(v) >= 0) v->Show();
    }
}

void TRootGroup::PutEvent(const TEvent&) {}

std::vector<TView*> TRootGroup::StepAsideFor(TView*) {
    return {};
}

}  // namespace tui
