/*
 * Defines the logging category Storage warns under when encoding fails.
 */
#include "Storage.h"

Q_LOGGING_CATEGORY(storageLog, "vesk.storage")
