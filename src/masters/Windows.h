#pragma once
// Registers the masters' windows with the launcher's window registry.
//
//   frmItem        editMode false: new item; true: item `id`. options: "ObjCtl" (QObject*, a
//                  combo that receives the saved item), "ItemName" and "ItemClass" (a new item
//                  typed in the service window).
//   frmGroupItems  editMode true: the list of item `id`; false: a new list.
//   frmLedger      `id`, editMode; options: "view" (0 Ledger, 1 Supplier, 2 Customer),
//                  "CtlPassed" (QObject*, a combo), "UnloadAfterWork" (bool).
//   frmAccountGroup  editMode, `id`; options: "ObjCtl" (QObject*, a combo).
//   frmPriceList   editMode, `id`; options: "CtlPassed" (QObject*, a combo).
// The item and ledger windows are single: an open one is closed first so the next starts clean.

namespace masters {

void registerWindows();

}  // namespace masters
