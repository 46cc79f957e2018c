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
//   frmLedger also takes "AccountGroupID" (the group a new ledger starts in) and
//                  "LockAccountGroup" (bool).
//   frmEmployee    `id`, editMode (the salesman window).
//   frmAgent       `id`, editMode; options: "Mode" ("Agent", "Category" or "Size"), "ObjCtl"
//                  (QObject*, a combo that receives the saved record). A new window each time.
//   frmPriceListColumnar, frmBoardRateFixer  the price updater and the board rates.
//   frmattendance, frmSalaryStatement  options: "Date" (the day or month to show).
// The item and ledger windows are single: an open one is closed first so the next starts clean.

namespace masters {

void registerWindows();

}  // namespace masters
