// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "pictures_jpeg.h"

// The library's header needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>

namespace mediagen::jpeg {
namespace {

// The library reports a fatal error through error_exit, which must not
// return: it jumps back to compress(), which then cleans up.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Everything the jump may cross lives here, owned by the caller, so that
// compress() holds no object with a destructor and no local it changes after
// setjmp.
struct Job {
  jpeg_compress_struct info;
  ErrorManager errors;
  unsigned char* buffer = nullptr;  // malloc'd by the library; freed by the caller
  unsigned long size = 0;
};

bool compress(Job* job, const QImage* rgb, int quality) {
  job->info.err = jpeg_std_error(&job->errors.base);
  job->errors.base.error_exit = jumpBack;
  if (setjmp(job->errors.jump)) {
    jpeg_destroy_compress(&job->info);
    return false;
  }
  jpeg_create_compress(&job->info);
  jpeg_mem_dest(&job->info, &job->buffer, &job->size);
  job->info.image_width = static_cast<JDIMENSION>(rgb->width());
  job->info.image_height = static_cast<JDIMENSION>(rgb->height());
  job->info.input_components = 3;
  job->info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&job->info);
  // Baseline: quantisation steps kept to 8 bits, as every decoder reads them.
  jpeg_set_quality(&job->info, quality, TRUE);
  // Full-resolution colour planes (4:4:4).
  for (int i = 0; i < job->info.num_components; ++i) {
    job->info.comp_info[i].h_samp_factor = 1;
    job->info.comp_info[i].v_samp_factor = 1;
  }
  jpeg_start_compress(&job->info, TRUE);
  while (job->info.next_scanline < job->info.image_height) {
    // The library only reads the rows it is given.
    JSAMPROW row =
        const_cast<JSAMPROW>(rgb->constScanLine(static_cast<int>(job->info.next_scanline)));
    jpeg_write_scanlines(&job->info, &row, 1);
  }
  jpeg_finish_compress(&job->info);
  jpeg_destroy_compress(&job->info);
  return true;
}

}  // namespace

QByteArray encode(const QImage& image, int quality, QString* error) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  Job job{};
  const bool done = compress(&job, &rgb, quality);
  QByteArray out;
  if (done) {
    out = QByteArray(reinterpret_cast<const char*>(job.buffer), static_cast<qsizetype>(job.size));
  } else if (error) {
    *error = QString::fromLocal8Bit(job.errors.message);
  }
  std::free(job.buffer);
  return out;
}

}  // namespace mediagen::jpeg
