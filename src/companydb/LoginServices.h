#pragma once
// Hands the company databases' routines to the login of the core library.

namespace companydb {
void InstallLoginServices();
}
