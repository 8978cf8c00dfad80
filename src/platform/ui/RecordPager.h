#pragma once
// A window that shows one record of many in one set of fields (a capital-gains asset, a
// trustee, a rental property, a company car, a tax certificate, a statement, a vehicle):
// what is typed there belongs to the record on screen. A refused entry standing in those
// fields is that record's typing, so no other record is shown in them while it stands:
// Back, Forward, Add, Delete, a list choice or any other change of the record shown is
// refused with the field's own message, the focus in the field and nothing moved, until the
// entry is corrected or Esc gives back the shown record's own value.
//
// Each window names its record's fields (the widgets that show the current record) and asks
// the pager before every change of record. The message is told once the event that asked
// for the change (the click, the key) is over, as a close over a refused entry is told:
// no message box opens inside another widget's event handling.

#include <functional>

class QWidget;

namespace ui {

class RecordPager {
  public:
    // `window` holds the record's fields; `ofRecord` names them (every field of `window` when
    // not given). Named lazily: asked only when a change is asked for.
    explicit RecordPager(QWidget* window, std::function<bool(const QWidget*)> ofRecord = {});

    // Whether the record shown may be left now: no refused entry stands in its fields and no
    // field of it holds typing not yet taken. The field the focus is still in is left first,
    // as Tab leaves it (its own check tells a refusal then). When a refused entry stands or
    // typing waits, false: the entry is taken (or, refused, told again with the focus in its
    // field) once the event that asked is over, and `change` then runs if the entry was
    // taken. A change already waiting so is the same.
    //   void frmX::cmdBack_Click() { if (!pager_.Leaves([this] { cmdBack_Click(); })) return; ... }
    bool Leaves(const std::function<void()>& change);

    // Whether `field` shows the record: one of the fields the window named.
    bool OfRecord(const QWidget* field) const;

    // After a record was added: the focus into its first field, enabled, where the
    // practitioner types the new record's first entry.
    static void FocusFirstField(QWidget* first);

    // The record shown after record `deleted` of those there were went: its neighbour, the
    // one before it, or the next (now numbered 1) when the first was deleted; 0 when none is
    // left. `left` is how many records are left.
    static int NeighbourOf(int deleted, int left);

    // Whether a refused entry stands in a field of `window`: a calculator a command closes
    // for its client (its OK by code before a save, an Initialise, a leave) stays open over
    // one, so that the command that follows asks about it instead of the window's close
    // taking it away unasked.
    static bool HoldsRefusedEntryIn(const QWidget* window);

  private:
    bool standing() const;
    bool waiting() const;
    QWidget* window_;
    std::function<bool(const QWidget*)> ofRecord_;
    bool telling_ = false;  // a change waits for the entry's telling
    bool changing_ = false; // the change that waited runs, its entry taken
};

} // namespace ui
