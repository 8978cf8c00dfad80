#include "app/files/frmBrowse.h"

#include "data/ClientData.h"

namespace app {

QString FileListText(const frmBrowse::Line& l) {
    return QStringList{l.surname, l.initials, l.ref, l.desc, l.user}.join(' ');
}

frmBrowse::frmBrowse()
    : TypedFileList(
          PersonKind(), [] { return store::ReadFileList(data::CD().app.DbPathPersonMain); },
          [](const Line& l) {
              return ClientListRow{l.dclno, FileListText(l), {l.name(), l.ref, l.desc, l.user}, {}};
          }) {}

} // namespace app
