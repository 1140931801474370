#include "platform/win32/png_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/scoped_win.h"
#include "platform/win32/system_library.h"
#include "platform/win32/win32_error.h"
#include "platform/win32/windows_api.h"
// clang-format off
#include <objbase.h>
#include <wincodec.h>
// clang-format on

namespace velmora::platform::win32 {
namespace {

std::string Failed(const char* what, HRESULT result) {
  return std::string(what) + ": " + ErrorText(static_cast<unsigned long>(result));
}

// COM on this thread for the scope, with ole32's functions at hand. A thread that has COM
// already (the shell's) keeps it as it was.
class ComScope {
 public:
  ComScope() : ole32_(L"ole32.dll") {
    begin_ = ole32_.Function<decltype(CoInitializeEx)>("CoInitializeEx");
    end_ = ole32_.Function<decltype(CoUninitialize)>("CoUninitialize");
    create_ = ole32_.Function<decltype(CoCreateInstance)>("CoCreateInstance");
    stream_ = ole32_.Function<decltype(CreateStreamOnHGlobal)>("CreateStreamOnHGlobal");
    if (!begin_ || !end_ || !create_ || !stream_) return;
    const HRESULT begun = begin_(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // S_FALSE: already begun on this thread, to be ended once all the same.
    balanced_ = SUCCEEDED(begun);
    usable_ = balanced_ || begun == RPC_E_CHANGED_MODE;
  }
  ~ComScope() {
    if (balanced_) end_();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

  // The imaging factory, or none with the reason in `error`.
  ScopedCom<IWICImagingFactory> Factory(std::string& error) {
    if (!usable_) {
      error = ole32_.error().empty() ? "CoInitializeEx failed" : ole32_.error();
      return {};
    }
    IWICImagingFactory* factory = nullptr;
    const HRESULT made = create_(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(made)) error = Failed("CoCreateInstance(WICImagingFactory)", made);
    return ScopedCom<IWICImagingFactory>(factory);
  }
  // A stream over memory that grows as it is written.
  ScopedCom<IStream> MemoryStream(std::string& error) {
    IStream* stream = nullptr;
    const HRESULT made = stream_(nullptr, TRUE, &stream);
    if (FAILED(made)) error = Failed("CreateStreamOnHGlobal", made);
    return ScopedCom<IStream>(stream);
  }

 private:
  SystemLibrary ole32_;
  decltype(CoInitializeEx)* begin_ = nullptr;
  decltype(CoUninitialize)* end_ = nullptr;
  decltype(CoCreateInstance)* create_ = nullptr;
  decltype(CreateStreamOnHGlobal)* stream_ = nullptr;
  bool usable_ = false;
  bool balanced_ = false;
};

// The bytes written into `stream`, from its start.
std::string StreamBytes(IStream* stream, std::string& error) {
  STATSTG stat{};
  HRESULT result = stream->Stat(&stat, STATFLAG_NONAME);
  if (FAILED(result)) {
    error = Failed("IStream::Stat", result);
    return {};
  }
  std::string bytes(static_cast<std::size_t>(stat.cbSize.QuadPart), '\0');
  LARGE_INTEGER start{};
  result = stream->Seek(start, STREAM_SEEK_SET, nullptr);
  ULONG read = 0;
  if (SUCCEEDED(result)) {
    result = stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  }
  if (FAILED(result) || read != bytes.size()) {
    error = Failed("IStream::Read", result);
    return {};
  }
  return bytes;
}

}  // namespace

std::string EncodePng(const BgrPicture& picture, int longest_side, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0 || picture.stride < picture.width * 3 ||
      picture.pixels.size() < static_cast<std::size_t>(picture.stride) * picture.height) {
    error = "no picture";
    return {};
  }
  ComScope com;
  ScopedCom<IWICImagingFactory> factory = com.Factory(error);
  if (!factory) return {};

  IWICBitmap* raw_bitmap = nullptr;
  HRESULT result = factory.get()->CreateBitmapFromMemory(
      static_cast<UINT>(picture.width), static_cast<UINT>(picture.height),
      GUID_WICPixelFormat24bppBGR, static_cast<UINT>(picture.stride),
      static_cast<UINT>(picture.pixels.size()), const_cast<BYTE*>(picture.pixels.data()),
      &raw_bitmap);
  ScopedCom<IWICBitmap> bitmap(raw_bitmap);
  if (FAILED(result)) {
    error = Failed("CreateBitmapFromMemory", result);
    return {};
  }
  IWICBitmapSource* source = bitmap.get();
  UINT width = static_cast<UINT>(picture.width);
  UINT height = static_cast<UINT>(picture.height);
  ScopedCom<IWICBitmapScaler> scaler;
  const int longest = std::max(picture.width, picture.height);
  if (longest_side > 0 && longest > longest_side) {
    width =
        std::max<UINT>(1, static_cast<UINT>(std::int64_t{picture.width} * longest_side / longest));
    height =
        std::max<UINT>(1, static_cast<UINT>(std::int64_t{picture.height} * longest_side / longest));
    IWICBitmapScaler* raw_scaler = nullptr;
    result = factory.get()->CreateBitmapScaler(&raw_scaler);
    scaler.reset(raw_scaler);
    if (SUCCEEDED(result)) {
      result =
          scaler.get()->Initialize(bitmap.get(), width, height, WICBitmapInterpolationModeFant);
    }
    if (FAILED(result)) {
      error = Failed("IWICBitmapScaler", result);
      return {};
    }
    source = scaler.get();
  }

  ScopedCom<IStream> stream = com.MemoryStream(error);
  if (!stream) return {};
  IWICBitmapEncoder* raw_encoder = nullptr;
  result = factory.get()->CreateEncoder(GUID_ContainerFormatPng, nullptr, &raw_encoder);
  ScopedCom<IWICBitmapEncoder> encoder(raw_encoder);
  if (SUCCEEDED(result)) result = encoder.get()->Initialize(stream.get(), WICBitmapEncoderNoCache);
  IWICBitmapFrameEncode* raw_frame = nullptr;
  IPropertyBag2* raw_options = nullptr;
  if (SUCCEEDED(result)) result = encoder.get()->CreateNewFrame(&raw_frame, &raw_options);
  ScopedCom<IWICBitmapFrameEncode> frame(raw_frame);
  ScopedCom<IPropertyBag2> options(raw_options);
  if (SUCCEEDED(result)) result = frame.get()->Initialize(options.get());
  if (SUCCEEDED(result)) result = frame.get()->SetSize(width, height);
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(result)) result = frame.get()->SetPixelFormat(&format);
  if (SUCCEEDED(result) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) result = E_FAIL;
  if (SUCCEEDED(result)) result = frame.get()->WriteSource(source, nullptr);
  if (SUCCEEDED(result)) result = frame.get()->Commit();
  if (SUCCEEDED(result)) result = encoder.get()->Commit();
  if (FAILED(result)) {
    error = Failed("the PNG encoder", result);
    return {};
  }
  return StreamBytes(stream.get(), error);
}

std::optional<BgrPicture> DecodePng(std::string_view bytes, std::string& error) {
  ComScope com;
  ScopedCom<IWICImagingFactory> factory = com.Factory(error);
  if (!factory) return std::nullopt;
  IWICStream* raw_stream = nullptr;
  HRESULT result = factory.get()->CreateStream(&raw_stream);
  ScopedCom<IWICStream> stream(raw_stream);
  std::string held(bytes);
  if (SUCCEEDED(result)) {
    result = stream.get()->InitializeFromMemory(reinterpret_cast<BYTE*>(held.data()),
                                                static_cast<DWORD>(held.size()));
  }
  IWICBitmapDecoder* raw_decoder = nullptr;
  if (SUCCEEDED(result)) {
    result = factory.get()->CreateDecoderFromStream(stream.get(), &GUID_VendorMicrosoft,
                                                    WICDecodeMetadataCacheOnDemand, &raw_decoder);
  }
  ScopedCom<IWICBitmapDecoder> decoder(raw_decoder);
  GUID container{};
  if (SUCCEEDED(result)) result = decoder.get()->GetContainerFormat(&container);
  if (SUCCEEDED(result) && !IsEqualGUID(container, GUID_ContainerFormatPng)) result = E_FAIL;
  IWICBitmapFrameDecode* raw_frame = nullptr;
  if (SUCCEEDED(result)) result = decoder.get()->GetFrame(0, &raw_frame);
  ScopedCom<IWICBitmapFrameDecode> frame(raw_frame);
  IWICFormatConverter* raw_converter = nullptr;
  if (SUCCEEDED(result)) result = factory.get()->CreateFormatConverter(&raw_converter);
  ScopedCom<IWICFormatConverter> converter(raw_converter);
  if (SUCCEEDED(result)) {
    result = converter.get()->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR,
                                         WICBitmapDitherTypeNone, nullptr, 0,
                                         WICBitmapPaletteTypeCustom);
  }
  UINT width = 0;
  UINT height = 0;
  if (SUCCEEDED(result)) result = converter.get()->GetSize(&width, &height);
  BgrPicture picture;
  if (SUCCEEDED(result)) {
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.stride = picture.width * 3;
    picture.pixels.resize(static_cast<std::size_t>(picture.stride) * height);
    result = converter.get()->CopyPixels(nullptr, static_cast<UINT>(picture.stride),
                                         static_cast<UINT>(picture.pixels.size()),
                                         picture.pixels.data());
  }
  if (FAILED(result)) {
    error = Failed("the PNG decoder", result);
    return std::nullopt;
  }
  return picture;
}

}  // namespace velmora::platform::win32
