// Tables of the main window, the launcher and the pickers.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps shell()
{
    return {};
}

}  // namespace companydb::steps
