// SPDX-License-Identifier: MIT
// ini_process_table.h - the settings a whole-process benchmark program knows at compile time: a
// table generated from the workload (ini_process_table_gen), one per workload size.
#ifndef ZEB_BENCH_INI_PROCESS_TABLE_H
#define ZEB_BENCH_INI_PROCESS_TABLE_H

#include <cstddef>

#include "ini_bench_workload.h"

namespace zeb_bench {

extern const SettingName kProgramSettings[];
extern const std::size_t kProgramSettingCount;

}  // namespace zeb_bench

#endif
