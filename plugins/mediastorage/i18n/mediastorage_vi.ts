<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Tháng trước</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Tháng sau</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Giờ chọn ngày cuối. Chọn lại cùng ngày đó là chỉ một ngày.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Nhấn vào ngày đầu tiên, rồi ngày cuối cùng.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Xoá nội dung tìm kiếm</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Thao tác</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Nhập từ tệp</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Xuất ra CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Nhập cuộc hội thoại</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Tệp âm thanh (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Lưu danh sách</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Bảng tính (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Xoá các lỗi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Sao chép lỗi</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Chép lời hoặc hỏi mô hình…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Đặt tên cho cuộc hội thoại này</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Tên của cuộc hội thoại này. Ban đầu nó được đặt theo tên tệp mà nó được nhập vào.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Tên của cuộc hội thoại này. Ban đầu nó được đặt theo tên ứng dụng mà nó được nghe thấy.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Hiển thị bên cạnh tên mà cuộc hội thoại này đã có. Để trống nếu không cần.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Âm thanh không còn được lưu giữ: một quy tắc lưu giữ đã xoá nó.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Không thể mở bản ghi âm này: tệp không nằm ở nơi thư viện ghi nhận, hoặc đã bị thứ khác ghi đè.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Cuộc hội thoại này đang được ghi âm. Có thể phát sau khi ghi âm dừng.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Lưu bản sao của bản ghi âm này · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Đóng cuộc hội thoại này</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Nghe giọng nào</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Không phải cuộc hội thoại?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xoá</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Bản ghi âm sẽ bị xoá. Từ nay %1 sẽ không còn được ghi âm; Cài đặt → Thu từ ứng dụng liệt kê những gì bị loại trừ và có thể gỡ khỏi danh sách. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Xoá bản ghi âm này?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Âm thanh cũng bị xoá. Không có gì về cuộc hội thoại được giữ lại. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Một cuộc gọi</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tất cả cuộc gọi</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Gọi đến</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Gọi đi</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Đã thu</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Đã nhập</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Đã giữ lại</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Hội nghị</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Ổ đĩa đã đầy trong lúc ghi âm: việc ghi âm đã dừng ở %1, và phần đã ghi được giữ lại. Hãy giải phóng dung lượng để ghi âm tiếp.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Đã nhập %n cuộc hội thoại.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>Không thể đọc %n tệp dưới dạng bản ghi âm.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Không thể ghi danh sách vào %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Không thể liệt kê các bản ghi âm: cơ sở dữ liệu không mở được. Điện thoại vẫn ghi âm, và các tệp vẫn ở nơi cài đặt chỉ định.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Không có gì khớp với điều bạn đang tìm.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Chưa có gì được ghi âm. Hãy nhấn Ghi âm trong cuộc gọi, hoặc đặt điện thoại ghi âm mọi cuộc gọi trong Cài đặt.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Bản sao chưa được lưu: chỉ có thể ghi tệp trên máy tính này.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Bản sao chưa được lưu: không thể ghi %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Lưu bản ghi âm</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Tệp âm thanh (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Hiện các cuộc hội thoại cũ hơn</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 người</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>đã xoá âm thanh</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>đang ghi âm</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Thôi giữ lại</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Giữ lại cuộc này</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Không phải cuộc hội thoại</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Xoá bản ghi âm này</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Tôi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Bên kia</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Mọi lúc</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Chọn ngày…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Mọi danh mục</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Mọi thẻ hoặc cờ</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Dấu</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>đã bỏ cuộc sau %n lần thử</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>đã bỏ cuộc</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>đang nghe</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>đang chờ</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Danh sách đã được lưu thành %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Bản sao đã được lưu thành %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 năm %2</translation>
    </message>
</context>
</TS>
