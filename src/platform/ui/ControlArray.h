#pragma once
// Controls that share a name and are told apart by index (optMarried(0..2), Frame1(6),
// Image1(100)). Indexes need not start at 0 nor be contiguous. The window owns the
// controls (Qt parent); the array only finds them.

#include <QObject>
#include <stdexcept>
#include <vector>

namespace ui {

template <class T> class ControlArray {
  public:
    // Puts a control at an index (replacing any there).
    void Set(int index, T* control) {
        if (index < 0) throw std::out_of_range("control array index");
        if (static_cast<size_t>(index) >= items_.size()) items_.resize(static_cast<size_t>(index) + 1, nullptr);
        items_[static_cast<size_t>(index)] = control;
    }
    // The element at an index; a missing element is an error, as in the old windows.
    T* operator[](int index) const {
        T* c = At(index);
        if (!c) throw std::out_of_range("control array element does not exist");
        return c;
    }
    T* At(int index) const { // null when missing
        return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_[static_cast<size_t>(index)] : nullptr;
    }
    bool Exists(int index) const { return At(index) != nullptr; }
    int Count() const {
        int n = 0;
        for (T* c : items_) n += c ? 1 : 0;
        return n;
    }
    int LBound() const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) return static_cast<int>(i);
        return -1;
    }
    int UBound() const {
        for (size_t i = items_.size(); i-- > 0;)
            if (items_[i]) return static_cast<int>(i);
        return -1;
    }
    std::vector<int> Indices() const {
        std::vector<int> out;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) out.push_back(static_cast<int>(i));
        return out;
    }
    // Connects an event of every element to one handler that takes the index:
    //   optMarried.Connect(&ui::OptionButton::Click, this, [this](int i) { optMarried_Click(i); });
    template <class Signal, class Handler> void Connect(Signal signal, QObject* context, Handler handler) const {
        for (int i : Indices()) QObject::connect((*this)[i], signal, context, [handler, i]() { handler(i); });
    }

  private:
    std::vector<T*> items_;
};

} // namespace ui
