<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>플러그인을 설치할 수 없습니다: 파일 %1이(가) 없습니다. 프로그램을 다시 빌드하거나(./run.sh가 빌드함) 다시 설치하세요.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>다음 파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>여기에 파일을 끌어다 놓거나 클릭하여 여세요</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Word, Excel, PowerPoint를 PDF로 변환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 항목 지우기</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>마지막 수정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>크기 (이전 | 이후)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>페이지 범위</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>압축 수준</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>낮은 품질, 높은 압축</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>좋은 품질, 좋은 압축</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>높은 품질, 낮은 압축</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>방법</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>모든 페이지를 하나의 이미지로</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>각 페이지를 개별 이미지로</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>압축 (72 DPI)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>표준 (96 DPI)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>높음 (200 DPI)</translation>
    </message>
    <message>
        <source>HD (300 DPI)</source>
        <translation>HD (300 DPI)</translation>
    </message>
    <message>
        <source>Ultra HD (600 DPI)</source>
        <translation>초고화질 (600 DPI)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>원본 파일과 동일</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>변환하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>선택한 파일을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>열지 못했습니다</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>파일이 이동되었거나 손상되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>파일을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>계속하려면 파일을 2개 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>작업 진행 중</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>작업이 아직 완료되지 않았습니다. 프로세스를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>프로세스 취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>%1 변환기에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>PDF를 일괄 처리하여 더 효율적이고 빠르게 작업하세요.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>PDF에서 변환</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>PDF로 변환</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>PDF 도구</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF를 Word로</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF를 Excel로</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF를 PowerPoint로</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF를 이미지로</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office를 PDF로</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>이미지를 PDF로</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>PDF 병합</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>PDF 분할</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>이미지 %1개 추가됨</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>모든 이미지를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 잠금</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>가로세로 비율 잠금 해제</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>각 이미지를 개별 PDF로</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>모든 이미지를 하나의 PDF로</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 세로</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 가로</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>변환에는 플러그인이 필요합니다. 변환기가 제대로 작동하도록 플러그인을 다운로드하여 설치하세요.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>플러그인 설치</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>새 버전의 변환 플러그인이 있습니다. 변환기가 제대로 작동하도록 업데이트하세요.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>플러그인 업데이트</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>플러그인을 다운로드하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>%1 변환기 플러그인</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>다운로드한 플러그인을 확인하거나 압축을 풀 수 없습니다. 설치된 플러그인은 그대로 유지됩니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>다운로드하지 못했습니다. 네트워크 오류입니다. 네트워크 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>파일당 페이지 수로 분할</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>파일 수로 분할</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>페이지/파일</translation>
    </message>
    <message>
        <source>files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>예: 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>Word로</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>Excel로</translation>
    </message>
    <message>
        <source>To PowerPoint</source>
        <translation>PowerPoint로</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>이미지로</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>작업이 아직 진행 중입니다. 창을 닫기 전에 작업이 끝날 때까지 기다리거나 취소하세요.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>다운로드가 완료되지 않음</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>플러그인이 아직 완전히 다운로드되지 않았습니다. 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>취소하고 닫기</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>다운로드 계속</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>파일 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>먼저 추가한 순</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>오래된 순</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A에서 Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>작은 순</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>나중에 추가한 순</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>최신 순</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>Z에서 A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>큰 순</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>이 시스템에서 %1을(를) 연 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>변환된 파일을 저장할 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>분할할 페이지가 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>변환기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>변환기가 이유 없이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>%1 폴더에 쓸 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>%1 폴더가 없으며 만들 수도 없습니다.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>다음 파일은 변환되지 않았습니다:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>이 도구로는 이 파일을 변환할 수 없습니다.</translation>
    </message>
</context>
</TS>
