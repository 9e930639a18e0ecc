# Halves the range at each question.
n = int(input())
low, high = 1, n
while True:
    y = (low + high) // 2
    print("?", y, flush=True)
    reply = input().strip()
    if reply == "=":
        print("!", y, flush=True)
        break
    if reply == "<":
        high = y - 1
    else:
        low = y + 1
