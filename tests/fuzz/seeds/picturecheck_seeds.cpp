// Writes the seeds of the picture fuzz target that its committed corpus
// cannot hold as plain files from other tools: JPEGs libjpeg itself writes
// in the shapes whose decoding costs the most a byte, so that fuzzing starts
// from their structure. Run from the top of the tree:
//   cmake --build build-fuzz --target picturecheck_seeds
//   build-fuzz/picturecheck_seeds tests/fuzz/corpus/picturecheck
// Each seed is a small picture (a few hundred bytes): the fuzzer changes its
// sizes and scans.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct ScanLine
{
    int component; // -1: all components
    int ss, se, ah, al;
};

// A grey or colour picture of width x height with a slope and some texture,
// compressed by libjpeg: arithmetic-coded or not, and progressive with the
// scans given (none: libjpeg's own script) or sequential.
std::vector<unsigned char> compress(int width, int height, int components, bool arithmetic,
                                    bool progressive, const std::vector<ScanLine> &script)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 75, TRUE);
    cinfo.arith_code = arithmetic ? TRUE : FALSE;
    if (progressive)
        jpeg_simple_progression(&cinfo);
    std::vector<jpeg_scan_info> scans;
    if (!script.empty()) {
        for (const ScanLine &line : script) {
            jpeg_scan_info scan{};
            if (line.component < 0) {
                scan.comps_in_scan = cinfo.num_components;
                for (int c = 0; c < cinfo.num_components; ++c)
                    scan.component_index[c] = c;
            } else {
                scan.comps_in_scan = 1;
                scan.component_index[0] = line.component;
            }
            scan.Ss = line.ss;
            scan.Se = line.se;
            scan.Ah = line.ah;
            scan.Al = line.al;
            scans.push_back(scan);
        }
        cinfo.scan_info = scans.data();
        cinfo.num_scans = int(scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(width) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[size_t(x * components + c)] =
                    static_cast<unsigned char>(x * 4 + y * 2 + c * 60 + ((x ^ y) & 7) * 9);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// The JPEG with its last scan (header and data, up to EOI) there `times`
// times more: libjpeg's encoder writes no scan twice, its decoder decodes
// each one it meets.
std::vector<unsigned char> lastScanRepeated(const std::vector<unsigned char> &jpeg, int times)
{
    size_t last = 0;
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xda)
            last = i;
    const std::vector<unsigned char> scan(jpeg.begin() + long(last), jpeg.end() - 2);
    std::vector<unsigned char> out(jpeg.begin(), jpeg.end() - 2);
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), scan.begin(), scan.end());
    out.insert(out.end(), jpeg.end() - 2, jpeg.end());
    return out;
}

bool write(const std::string &folder, const char *name, const std::vector<unsigned char> &bytes)
{
    const std::string path = folder + "/" + name;
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && whole;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // A grey progressive script ending in a refinement of every AC
    // coefficient, which the seeds then repeat.
    const std::vector<ScanLine> refined{
        {0, 0, 0, 0, 1}, {0, 1, 63, 0, 1}, {0, 0, 0, 1, 0}, {0, 1, 63, 1, 0}};
    const auto grey = [&refined](bool arithmetic) {
        return lastScanRepeated(compress(32, 32, 1, arithmetic, true, refined), 2);
    };
    const bool written =
        write(folder, "arithmetic-refinement-repeated.jpg", grey(true))
        && write(folder, "arithmetic-progressive-colour.jpg", compress(24, 16, 3, true, true, {}))
        && write(folder, "arithmetic-sequential.jpg", compress(16, 16, 3, true, false, {}))
        && write(folder, "refinement-repeated.jpg", grey(false));
    if (!written) {
        std::fprintf(stderr, "cannot write the seeds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
