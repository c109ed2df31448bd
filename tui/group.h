#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tui/view.h"

namespace tui {

// A view made of views. The group owns the views inserted into it and keeps
// them in Z-order: the view inserted last is in front. That order is also the
// order of Tab (SelectNext) and of data records (GetData, SetData). One child
// is the current view; it gets the focused events (keys and commands).
class TGroup : public TView {
  public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Inserts the view in front of the others; a selectable view also becomes
    // the current one. Returns the view for later use; the group owns it.
    TView* Insert(std::unique_ptr<TView> view);
    template <class T>
    T* Insert(std::unique_ptr<T> view) {
        return static_cast<T*>(Insert(std::unique_ptr<TView>(std::move(view))));
    }
    // Inserts the view right behind target (at the back when target is not
    // one of this group's views); it becomes current only when nothing in
    // front of it could be. Returns the view; the group owns it.
    TView* InsertBefore(std::unique_ptr<TView> view, TView* target);
    // Takes the view out; returns it when the group owned it.
    std::unique_ptr<TView> Remove(TView* view);

    // Runs the view modally, in front of this group's views, and takes it out
    // again when it ends; the caller keeps ownership. When it ends the view
    // loses the focus (and so does its current view).
    uint16_t ExecView(TView& view);

    size_t Count() const { return Children.size(); }
    TView* At(size_t index) const { return Children[index].View; }  // 0 is the back
    TView* Front() const { return Children.empty() ? nullptr : Children.back().View; }
    int IndexOf(const TView* view) const;
    // Front to back; the first view for which the test holds.
    TView* FirstThat(const std::function<bool(TView*)>& test) const;
    void ForEach(const std::function<void(TView*)>& action) const;  // back to front

    void SetCurrent(TView* view);
    void SelectNext(bool forwards);
    void MoveToFront(TView* view);

    void Draw() override;
    void Redraw() { DrawView(); }
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    void ChangeBounds(const TRect& bounds) override;
    uint16_t GetHelpCtx() const override;
    uint16_t Execute() override;
    void EndModal(uint16_t command) override;
    bool Valid(uint16_t command) override;
    size_t DataSize() const override;
    void GetData(void* record) override;
    void SetData(const void* record) override;

    TView* Current = nullptr;
    uint16_t EndState = 0;

    enum class TPhase { Focused, PreProcess, PostProcess };
    TPhase Phase = TPhase::Focused;

  private:
    struct TEntry {
        TView* View;
        std::unique_ptr<TView> Owned;  // empty for a view run by ExecView
    };
    void InsertEntry(TEntry entry);
    std::vector<TEntry> Children;
};

}  // namespace tui
