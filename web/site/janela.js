// The page's side of the web edition: the window's controls and behaviour over the module's
// interface (carregar, pagina, nomeArquivo). Everything happens in this page; nothing is sent
// anywhere.
'use strict';

(function () {
  const VISAO_NENHUMA = -2147483648;
  const TITULO_PROGRAMA = 'Gerador de Relatório para LapWarden';
  // The window's picture is as high as the content plus this margin.
  const MARGEM_IMAGEM = 18;
  const SPLASH_MS = 2000;
  // The pages name verdana; where it is missing, a local sans-serif stands in, as in the window
  // (a browser alone would fall back to its serif default). Only local fonts: nothing is fetched.
  const FONTES_PAGINA =
    '@font-face{font-family:verdana;src:local("Verdana"),local("DejaVu Sans"),local("Liberation Sans"),' +
    'local("Arial"),local("Helvetica")}' +
    '@font-face{font-family:verdana;font-weight:bold;src:local("Verdana Bold"),local("DejaVu Sans Bold"),' +
    'local("Liberation Sans Bold"),local("Arial Bold"),local("Helvetica Bold")}';

  const $ = (id) => document.getElementById(id);
  const BT_Abrir = $('BT_Abrir');
  const BT_Baixar = $('BT_Baixar');
  const BT_Imagem = $('BT_Imagem');
  const OpenDialog = $('OpenDialog');
  const Painel_Auxiliar = $('Painel_Auxiliar');
  const Browser = $('Browser');
  const Caixa = $('Caixa');
  const CK = {
    voltas: $('CK_Volta'),
    voltasPorFenda: $('CK_Voltas_por_Fenda'),
    melhores: $('CK_Melhor'),
    medias: $('CK_Media'),
    tomada: $('CK_Tomada'),
    timePenalty: $('CK_Time_Penalti'),
    correcao: $('CK_Correcao'),
    progressao: $('CK_Progressao'),
  };

  const geradorPronto = GeradorRelatorio();
  let gerador = null;
  const estado = { carregada: false, semTomada: false, visaoAtual: VISAO_NENHUMA };

  // Loads run one after another, as the window finishes one before it takes the next.
  let fila = Promise.resolve();
  function enfileirar(tarefa) {
    fila = fila.then(tarefa, tarefa).catch((erro) => caixa(String(erro && erro.message || erro), TITULO_PROGRAMA));
    return fila;
  }

  // A modal box; resolves when OK closes it. Boxes asked for together appear one after another.
  let caixas = Promise.resolve();
  function caixa(texto, titulo = 'Erro') {
    caixas = caixas.then(() => new Promise((resolver) => {
      $('Caixa_Titulo').textContent = titulo;
      $('Caixa_Texto').textContent = texto;
      Caixa.addEventListener('close', () => resolver(), { once: true });
      Caixa.dataset.vez = String(Number(Caixa.dataset.vez || 0) + 1); // tells one box from the next
      Caixa.showModal();
      $('Caixa_OK').focus();
    }));
    return caixas;
  }

  function opcoes() {
    const valores = {};
    for (const [nome, caixaOpcao] of Object.entries(CK)) {
      valores[nome] = caixaOpcao.checked;
    }
    return valores;
  }

  // The core decides which controls answer; before the module is there, none but "Abrir Corrida"
  // (as the page starts).
  function atualizarControles() {
    if (!gerador) {
      return;
    }
    const controles = gerador.controles({ carregada: estado.carregada, semTomada: estado.semTomada, opcoes: opcoes() });
    BT_Baixar.disabled = !controles.pagina;
    BT_Imagem.disabled = !controles.imagem;
    for (const [nome, caixaOpcao] of Object.entries(CK)) {
      caixaOpcao.disabled = !controles.opcoes[nome];
    }
  }

  function escreverNoQuadro(texto) {
    const documento = Browser.contentDocument;
    // Written into the frame's own document: it stays readable for the picture, and a page
    // without a DOCTYPE is laid out in quirks mode as the window shows it.
    // The font rule goes in front, so that the page is laid out once, with it.
    documento.open();
    documento.write(`<style>${FONTES_PAGINA}</style>`);
    documento.write(texto);
    documento.close();
    aceitarArquivos(documento);
  }

  const decodificador = new TextDecoder('windows-1252');

  function gerarVisao(visao) {
    let bytes;
    try {
      bytes = gerador.pagina(visao, opcoes(), false);
    } catch (erro) {
      caixa(String(erro && erro.message || erro), TITULO_PROGRAMA);
      return;
    }
    estado.visaoAtual = visao;
    escreverNoQuadro(decodificador.decode(bytes));
    Browser.dataset.visao = String(visao);
    for (const botao of Painel_Auxiliar.children) {
      const atual = Number(botao.dataset.visao) === visao;
      botao.classList.toggle('atual', atual);
      botao.toggleAttribute('aria-current', atual);
    }
  }

  function limparVisoes() {
    Painel_Auxiliar.replaceChildren();
    escreverNoQuadro('');
    delete Browser.dataset.visao;
  }

  function criarBotoesVisao(visoes) {
    let primeira = VISAO_NENHUMA;
    for (const { titulo, visao } of visoes) {
      const botao = document.createElement('button');
      botao.type = 'button';
      botao.textContent = titulo;
      botao.dataset.visao = String(visao);
      botao.addEventListener('click', () => gerarVisao(visao));
      Painel_Auxiliar.append(botao);
      if (primeira === VISAO_NENHUMA) {
        primeira = visao;
      }
    }
    atualizarControles();
    return primeira;
  }

  // Resolves once the next frame is painted: a task queued from a frame callback runs after it.
  function depoisDaPintura() {
    return new Promise((resolver) => requestAnimationFrame(() => setTimeout(resolver, 0)));
  }

  async function carregarCorrida(arquivo) {
    const bytes = new Uint8Array(await arquivo.arrayBuffer());
    gerador = await geradorPronto;
    limparVisoes();
    estado.visaoAtual = VISAO_NENHUMA;
    let carga;
    try {
      carga = gerador.carregar(bytes, arquivo.name);
      performance.mark('gr-corrida-carregada');
    } catch (erro) {
      estado.carregada = false;
      await caixa(String(erro && erro.message || erro), TITULO_PROGRAMA);
      return;
    }
    estado.carregada = carga.estado === 'carregado';
    estado.semTomada = carga.semTomada;
    if (carga.estado === 'invalido') {
      await caixa(carga.erro);
      return;
    }
    if (carga.estado === 'erro_conversao') {
      await caixa(carga.erro, TITULO_PROGRAMA);
      return;
    }
    for (const aviso of carga.avisos) {
      await caixa(aviso);
    }
    gerarVisao(criarBotoesVisao(carga.botoes));
    performance.mark('gr-pagina-escrita');
    await Browser.contentDocument.fonts.ready;
    await depoisDaPintura();
    performance.mark('gr-pagina-pintada');
  }

  function abrirArquivos(arquivos) {
    performance.mark('gr-arquivo-escolhido');
    for (const arquivo of arquivos) {
      enfileirar(() => carregarCorrida(arquivo));
    }
    enfileirar(() => atualizarControles());
  }

  function baixar(bytes, nome, tipo) {
    const url = URL.createObjectURL(new Blob([bytes], { type: tipo }));
    const link = document.createElement('a');
    link.href = url;
    link.download = nome;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function baixarPagina() {
    if (estado.visaoAtual === VISAO_NENHUMA) {
      return;
    }
    const visao = estado.visaoAtual;
    baixar(gerador.pagina(visao, opcoes(), true), gerador.nomeArquivo(visao), 'text/html');
  }

  // The page's content height, as the window measures it before its picture.
  function alturaConteudo(documento) {
    const corpo = documento.body;
    if (!corpo) {
      return -1;
    }
    const faixa = documento.createRange();
    faixa.selectNodeContents(corpo);
    return Math.ceil(faixa.getBoundingClientRect().bottom + documento.defaultView.scrollY);
  }

  async function gravarImagem() {
    const nome = gerador.nomeArquivo(estado.visaoAtual).replace(/\.htm$/, '.png');
    try {
      const documento = Browser.contentDocument;
      const altura = alturaConteudo(documento);
      if (altura < 0) {
        throw new Error('a página em exibição não tem conteúdo para capturar');
      }
      const endereco = await modernScreenshot.domToPng(documento.documentElement, {
        width: Browser.clientWidth,
        height: altura + MARGEM_IMAGEM,
        scale: 1,
        backgroundColor: '#ffffff',
        font: { cssText: FONTES_PAGINA },
      });
      const resposta = Uint8Array.from(atob(endereco.slice(endereco.indexOf(',') + 1)), (c) => c.charCodeAt(0));
      baixar(resposta, nome, 'image/png');
    } catch (erro) {
      await caixa(`Não foi possível gravar a imagem "${nome}": ${erro && erro.message || erro}`);
    }
  }

  function temArquivos(evento) {
    return evento.dataTransfer && Array.from(evento.dataTransfer.types).includes('Files');
  }

  // Files dropped anywhere go to the window, the page in the frame included.
  function aceitarArquivos(alvo) {
    alvo.addEventListener('dragover', (evento) => {
      if (temArquivos(evento)) {
        evento.preventDefault();
        evento.dataTransfer.dropEffect = 'copy';
      }
    });
    alvo.addEventListener('drop', (evento) => {
      if (!temArquivos(evento)) {
        return;
      }
      evento.preventDefault();
      abrirArquivos(Array.from(evento.dataTransfer.files));
    });
  }

  BT_Abrir.addEventListener('click', () => OpenDialog.click());
  OpenDialog.addEventListener('change', () => {
    const arquivos = Array.from(OpenDialog.files);
    OpenDialog.value = '';
    if (arquivos.length > 0) {
      abrirArquivos(arquivos.slice(0, 1));
    }
  });
  BT_Baixar.addEventListener('click', () => enfileirar(baixarPagina));
  BT_Imagem.addEventListener('click', () => enfileirar(gravarImagem));
  for (const nome of ['voltas', 'voltasPorFenda', 'melhores', 'medias', 'progressao']) {
    CK[nome].addEventListener('click', () => {
      if (estado.visaoAtual === VISAO_NENHUMA) {
        return;
      }
      gerarVisao(estado.visaoAtual);
      atualizarControles();
    });
  }
  for (const nome of ['tomada', 'timePenalty', 'correcao']) {
    CK[nome].addEventListener('click', () => gerarVisao(estado.visaoAtual));
  }
  // Enter anywhere opens a race file, as the window's default button does; a focused button
  // keeps Enter for itself.
  document.addEventListener('keydown', (evento) => {
    if (evento.key === 'Enter' && !Caixa.open && !(evento.target instanceof HTMLButtonElement)) {
      evento.preventDefault();
      BT_Abrir.click();
    }
  });
  aceitarArquivos(document);
  escreverNoQuadro('');
  atualizarControles();
  BT_Abrir.focus();

  // While the splash shows, a small made-up event goes once through the load and every page, so
  // that the engine has compiled that code before the user's file comes: the first page is then
  // shown as fast as the next ones.
  function aquecer(g) {
    const linhas = ['[config]', 'name=a', 'date=b', '[races]', '1=a', '[pilots]', '1=a', '2=b'];
    for (const piloto of [1, 2]) {
      linhas.push(`[qualifying_${piloto}]`, `pilot_number=${piloto}`, 'slot_number=1', 'laps=9', `best=5${piloto}000`, 'penaltys=0');
    }
    for (const bateria of [1, 2]) {
      linhas.push(`[race_1_${bateria}]`);
      for (const fenda of [1, 2]) {
        const s = `slot_${fenda}_`;
        linhas.push(`${s}pilot_number=${(fenda + bateria) % 2 + 1}`, `${s}laps=2${fenda}`, `${s}best=5${bateria}00${fenda}`,
          `${s}mean=6${fenda}00${bateria}`, `${s}penaltys=${fenda - 1}`);
      }
    }
    linhas.push('[gp_result_zone]', '1=3', '[gp_result_means]', '1=27,5', '[pilots_corrections]', '2=1');
    const carga = g.carregar(new TextEncoder().encode(linhas.join('\r\n')), 'a.ini');
    const todas = Object.fromEntries(Object.keys(CK).map((nome) => [nome, true]));
    for (const { visao } of carga.visoes) {
      for (const opcoesAquecimento of [{}, todas]) {
        g.pagina(visao, opcoesAquecimento, false);
        g.pagina(visao, opcoesAquecimento, true);
      }
      g.nomeArquivo(visao);
    }
    // Laid out once in the frame and wiped in the same task, so nothing of it is ever painted: the
    // engine has then matched the page's fonts and shaped its text.
    escreverNoQuadro(decodificador.decode(g.pagina(carga.visoes[0].visao, todas, false)));
    void Browser.contentDocument.body.offsetHeight;
    escreverNoQuadro('');
    g.carregar(new Uint8Array(0), ''); // nothing loaded again, as at the start
  }

  const splash = $('Form_Splash');
  geradorPronto.then((g) => {
    gerador = g;
    for (const [nome, marcada] of Object.entries(g.opcoesIniciais())) {
      CK[nome].checked = marcada;
    }
    aquecer(g);
    $('TX_Versao').textContent = g.versao();
  });
  setTimeout(() => splash.classList.add('fechado'), SPLASH_MS);
})();
