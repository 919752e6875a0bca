#include "dromvel/core/IFDisposable.h"
