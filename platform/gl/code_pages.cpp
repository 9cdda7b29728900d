#include "platform/gl/code_pages.h"

#include <cstring>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#define GRIDIRON_CODE_PAGES 1
#endif

namespace platform::gl {

std::vector<CodeRange> libraryCode(const char* nameContains) {
    struct Search {
        const char* name;
        std::vector<CodeRange> found;
    } search{nameContains, {}};
#ifdef GRIDIRON_CODE_PAGES
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            if (!info->dlpi_name || !*info->dlpi_name || !std::strstr(info->dlpi_name, s.name)) return 0;
            // A library whose code the loader patched in memory is left be:
            // its file no longer holds what runs.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
                const auto* d =
                    reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                for (; d->d_tag != DT_NULL; ++d)
                    if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL)))
                        return 0;
            }
            const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                // Only code: data, even read-only after relocation, was
                // written in memory and the file does not hold it.
                if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X) || (ph.p_flags & PF_W)) continue;
                std::uintptr_t from = info->dlpi_addr + ph.p_vaddr, to = from + ph.p_memsz;
                // Whole pages inside the segment: a page it shares with
                // its neighbour stays.
                from = (from + page - 1) / page * page;
                to = to / page * page;
                if (to > from) s.found.push_back({from, to});
            }
            return 0;
        },
        &search);
#endif
    return search.found;
}

std::size_t releaseCode(const std::vector<CodeRange>& ranges) {
    std::size_t bytes = 0;
#ifdef GRIDIRON_CODE_PAGES
    for (const CodeRange& r : ranges)
        if (madvise(reinterpret_cast<void*>(r.from), r.to - r.from, MADV_DONTNEED) == 0)
            bytes += r.to - r.from;
#else
    (void)ranges;
#endif
    return bytes;
}

void releaseCompilerCode() {
    static const std::vector<CodeRange> compiler = libraryCode("libLLVM");
    releaseCode(compiler);
}

}  // namespace platform::gl
